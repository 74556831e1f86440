/*
 * Checks a web address, hands it to the opener program as a child process and returns without
 * waiting for it. The pids are kept so that ended children can be collected at the next opening,
 * on request or at destruction.
 */
#include "host/desktop_device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

extern char** environ;

namespace host {

bool isWebPageAddress(const std::string& url) {
  std::string lower(url.size(), ' ');
  std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  size_t rest = 0;
  for (const char* scheme : {"https://", "http://"}) {
    if (lower.starts_with(scheme)) rest = std::strlen(scheme);
  }
  if (rest == 0 || rest == url.size()) return false;
  const char first = url[rest];
  if (first == '/' || first == '?' || first == '#') return false;  // no host
  return std::none_of(url.begin(), url.end(), [](unsigned char ch) { return ch <= ' ' || ch == 0x7F; });
}

DesktopDevice::~DesktopDevice() { reapOpeners(); }

bool DesktopDevice::reapOpeners() {
  // With WNOHANG, 0 means still running; the pid or -1 both drop the entry, so a pid that cannot
  // be waited for does not stay.
  std::erase_if(openers_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
  return openers_.empty();
}

void DesktopDevice::openWebPage(const std::string& url) {
  reapOpeners();
  if (!isWebPageAddress(url)) {
    debugLog("web page refused (not an http or https address): " + url);
    return;
  }
  std::string program = program_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns its error number rather than setting errno.
  const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (err != 0) {
    debugLog("could not start " + program_ + ": " + std::strerror(err));
    return;
  }
  openers_.push_back(pid);
  SimpleDevice::openWebPage(url);  // kept, as every device keeps the pages it opened
}

}  // namespace host
