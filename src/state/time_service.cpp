#include "state/time_service.h"

#include <array>
#include <cctype>
#include <string_view>

#include "runtime/services/url_parts.h"

namespace {

constexpr const char* path = "/v2.1/get-time-zone";
// What the service answers in "formatted" when it has no time to give.
constexpr const char* placeholderTime = "1000-11-03 06:42:27";

// The key travels in the query as it is when it is plain letters and digits, as the
// service's keys are; anything else is percent-encoded so it cannot break the address.
std::string queryValue(const std::string& v) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : v) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// 1-based first and last character of each field in "yyyy-mm-dd hh:mm:ss".
struct Slice {
  size_t first, last;
};
constexpr std::array<Slice, 6> slices{{{1, 4}, {6, 7}, {9, 10}, {12, 13}, {15, 16}, {18, 19}}};

// The number formed by the digits of a slice; nothing when it holds no digit.
std::optional<int> sliceNumber(const std::string& s, Slice sl) {
  int value = 0;
  bool any = false;
  for (size_t i = sl.first; i <= sl.last && i <= s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i - 1]);
    if (!std::isdigit(c)) continue;
    value = value * 10 + (c - '0');
    any = true;
  }
  if (!any) return std::nullopt;
  return value;
}

bool plausible(const WebTime& t) {
  return t.world_year >= 2000 && t.world_month >= 1 && t.world_month <= 12 && t.world_day >= 1 &&
         t.world_day <= monthLength(t.world_year, t.world_month) && t.world_hour <= 23 &&
         t.world_minute <= 59 && t.world_second <= 59;
}

std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool loopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// Marks by which one address can be read as naming two hosts (a user before "@", a
// backslash some readers take for "/", escapes), or that would break the query the
// request appends: the address is plain, or it is refused.
bool plainAddress(const std::string& address) {
  for (unsigned char c : address)
    if (c <= ' ' || c >= 0x7f ||
        std::string_view("@\\%?#").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}

}  // namespace

std::string timeServiceAddressProblem(const std::string& address) {
  if (address.empty()) return {};
  if (!plainAddress(address))
    return "the time service address must be a plain https://host[:port][/path], without a user, "
           "query, fragment, escapes or backslashes";
  const auto url = rt::readUrl(address);
  if (!url || url->host.empty() || url->userInfo || url->query || url->fragment)
    return "the time service address must have the form https://host";
  const std::string host = lowered(url->host);
  if (url->scheme == "https" || (url->scheme == "http" && loopbackHost(host))) return {};
  return "the time service is reached over https only (plain http only to this machine); " + url->scheme +
         "://" + host + " refused";
}

std::string timeServiceUrl(const rt::Settings& settings) {
  std::string address = settings.timeServiceAddress;
  if (address.empty() || settings.timeServiceKey.empty()) return {};
  if (!timeServiceAddressProblem(address).empty()) return {};
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address + path + "?key=" + queryValue(settings.timeServiceKey) +
         "&format=json&by=zone&zone=" + timeServiceZone;
}

std::optional<WebTime> readTimeServiceReply(const rt::WebReply& reply, const rt::JsonDecoder& json) {
  if (reply.status != 0) return std::nullopt;
  const auto doc = json.decode(reply.body);
  if (!doc) return std::nullopt;
  const auto it = doc->find("formatted");
  const std::string s = it == doc->end() ? "undefined" : it->second;
  if (s == placeholderTime || s == "undefined") return std::nullopt;
  if (s.size() < slices.back().first) return std::nullopt;
  std::array<int, 6> v{};
  for (size_t i = 0; i < slices.size(); ++i) {
    const auto n = sliceNumber(s, slices[i]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  WebTime t;
  t.world_year = v[0];
  t.world_month = v[1];
  t.world_day = v[2];
  t.world_hour = v[3];
  t.world_minute = v[4];
  t.world_second = v[5];
  if (!plausible(t)) return std::nullopt;
  t.CurDateTime = dateValue(t.fields());
  return t;
}
