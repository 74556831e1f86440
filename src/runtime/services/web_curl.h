#pragma once
// Desktop web requests: libcurl on one worker thread, replies posted to the world.
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/services/web.h"

namespace rt {

// GETs run concurrently on a worker; each finished one reaches every onWebReply on the
// main loop as WebReply{0, body} when it completed with an HTTP 2xx, and otherwise with
// a nonzero status: the libcurl error code, the HTTP status, or -1 when too many
// requests were waiting. Create it after the world and destroy it before: the
// destructor stops the worker, and a reply still in flight is dropped.
class CurlWebGetRequest : public WebGetRequest {
 public:
  explicit CurlWebGetRequest(World& world);
  ~CurlWebGetRequest() override;
  CurlWebGetRequest(const CurlWebGetRequest&) = delete;
  CurlWebGetRequest& operator=(const CurlWebGetRequest&) = delete;

  void get(const std::string& url) override;

 private:
  void run();

  World& world_;
  void* multi_;  // CURLM*, kept out of this header
  std::mutex mutex_;
  std::deque<std::string> queue_;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace rt
