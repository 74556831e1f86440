#pragma once
// An address as libcurl, which makes the requests, reads it: whoever judges an address
// judges what will be connected to, not a reading of its own.
#include <optional>
#include <string>

namespace rt {

struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // as libcurl connects to it: IPv4 numbers normalised, IPv6 in brackets
  bool userInfo = false, query = false, fragment = false;
};

// Nothing when libcurl would not take the address (no scheme, blanks, a bad port ...).
std::optional<UrlParts> readUrl(const std::string& url);

}  // namespace rt
