/*
 * Has libcurl's URL parser take an address apart and copies out the scheme and host, but only the
 * presence of user info, query and fragment. UrlHandle frees the parser's handle on every way out.
 */
#include "runtime/services/url_parts.h"

#include <curl/curl.h>

namespace rt {

namespace {

struct UrlHandle {
  CURLU* h = curl_url();
  ~UrlHandle() { curl_url_cleanup(h); }
};

// The part, or nothing when the address has none.
std::optional<std::string> part(CURLU* h, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(h, which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
  std::string out = text;
  curl_free(text);
  return out;
}

}  // namespace

std::optional<UrlParts> readUrl(const std::string& url) {
  UrlHandle u;
  // Schemes libcurl doesn't support are let through here, so the caller sees the scheme and can
  // judge it.
  if (!u.h || curl_url_set(u.h, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return std::nullopt;
  UrlParts p;
  p.scheme = part(u.h, CURLUPART_SCHEME).value_or("");
  p.host = part(u.h, CURLUPART_HOST).value_or("");
  p.userInfo = part(u.h, CURLUPART_USER) || part(u.h, CURLUPART_PASSWORD) || part(u.h, CURLUPART_OPTIONS);
  p.query = part(u.h, CURLUPART_QUERY).has_value();
  p.fragment = part(u.h, CURLUPART_FRAGMENT).has_value();
  return p;
}

}  // namespace rt
