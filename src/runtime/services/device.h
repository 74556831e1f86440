#pragma once
// Connectivity, web pages and the developer log.
#include <string>
#include <vector>

namespace rt {

class Device {
 public:
  virtual ~Device() = default;
  virtual bool isOnline() const = 0;
  virtual void openWebPage(const std::string& url) = 0;
  virtual void debugLog(const std::string& line) = 0;
};

// Settable connectivity; pages and log lines are kept (tests) or printed (hosts).
class SimpleDevice : public Device {
 public:
  bool online = true;
  bool echoLog = false;  // hosts print the log to stderr
  std::vector<std::string> pagesOpened;
  std::vector<std::string> log;
  bool isOnline() const override { return online; }
  void openWebPage(const std::string& url) override { pagesOpened.push_back(url); }
  void debugLog(const std::string& line) override;
};

}  // namespace rt
