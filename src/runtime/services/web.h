#pragma once
// HTTP GET with the reply posted to the main loop, and JSON decoding.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class World;

// The only thing fetched is the time, a reply well under a kilobyte; anything longer is
// refused, so a hostile server costs neither memory nor parsing.
constexpr size_t maxWebReplyBytes = 16 * 1024;

class WebGetRequest {
 public:
  virtual ~WebGetRequest() = default;
  // Fire and forget; the reply reaches every instance's onWebReply on the main loop.
  virtual void get(const std::string& url) = 0;
};

// For tests: keeps the requests; the test answers them.
class FakeWebGetRequest : public WebGetRequest {
 public:
  std::vector<std::string> requests;
  void get(const std::string& url) override { requests.push_back(url); }
};

class JsonDecoder {
 public:
  virtual ~JsonDecoder() = default;
  // The top-level object's fields as texts; nothing when the body is not a JSON object.
  virtual std::optional<std::map<std::string, std::string>> decode(const std::string& body) const = 0;
};

class NlohmannJsonDecoder : public JsonDecoder {
 public:
  std::optional<std::map<std::string, std::string>> decode(const std::string& body) const override;
};

}  // namespace rt
