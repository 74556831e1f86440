#include "state/amount_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/services/random.h"

namespace {

struct Suffix {
  char text[2];
  unsigned char size;
};

constexpr std::array<Suffix, tierSuffixCount> makeTierSuffix() {
  std::array<Suffix, tierSuffixCount> s{};
  s[1] = {{'m', 0}, 1};
  s[2] = {{'b', 0}, 1};
  s[3] = {{'t', 0}, 1};
  for (int n = 4; n < tierSuffixCount; ++n) {
    s[n] = {{static_cast<char>('a' + (n - 4) / 26), static_cast<char>('a' + (n - 4) % 26)}, 2};
  }
  return s;
}

constexpr auto TierSuffix = makeTierSuffix();

// Room for the longest fixed-point double: 309 digits, sign, point and decimals.
constexpr int bufferSize = 330;

// The amount a whole tier outside the table stands for, v x 10^tenPower, as "1.25e640".
std::string scientificText(double v, double tenPower) {
  if (v == 0 || !std::isfinite(v)) return realText(v);
  double e = std::floor(std::log10(std::fabs(v)));
  // 10^e underflows below about 1e-308; scale tiny values up first.
  double m = e < -300 ? (v * 1e300) / std::pow(10.0, e + 300) : v / std::pow(10.0, e);
  if (std::fabs(m) >= 10) {
    m /= 10;
    e += 1;
  } else if (std::fabs(m) < 1) {
    m *= 10;
    e -= 1;
  }
  std::string mantissa = realText(m);
  if (mantissa == "10" || mantissa == "-10") {  // 9.996 rounds up to the next power
    mantissa.pop_back();
    e += 1;
  }
  return mantissa + "e" + realText(e + tenPower);
}

}  // namespace

std::string realText(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  // to_chars settles exact halves to even. A value exactly half-way at the second decimal
  // is an odd number of eighths (0.125, 2.375, 7.625...); one step away from zero makes
  // it round away, as every rounding of the game does.
  if (std::fabs(std::fmod(v, 0.25)) == 0.125) {
    v = std::nextafter(
        v, v > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
  }
  char buf[bufferSize];
  const auto res = std::to_chars(buf, buf + bufferSize, v, std::chars_format::fixed, 2);
  const char* end = res.ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  std::string_view text(buf, end - buf);
  if (text == "-0") return "0";
  return std::string(text);
}

std::string groupedWholeText(double v) {
  if (!std::isfinite(v)) return realText(v);
  double r = rt::roundNearest(v);  // the one rule for halves
  if (r == 0) r = 0;               // no "-0"
  char buf[bufferSize];
  const auto res = std::to_chars(buf, buf + bufferSize, r, std::chars_format::fixed, 0);
  std::string_view digits(buf, res.ptr - buf);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (digits.front() == '-') {
    out += '-';
    digits.remove_prefix(1);
  }
  std::size_t group = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits.substr(0, group));
  for (std::size_t i = group; i < digits.size(); i += 3) {
    out += ',';
    out.append(digits.substr(i, 3));
  }
  return out;
}

bool tierHasSuffix(double tier) { return tier >= 0 && tier < tierSuffixCount && tier == std::floor(tier); }

std::string_view scr_getEndingText(double tier) {
  if (!tierHasSuffix(tier)) return {};
  const Suffix& s = TierSuffix[static_cast<std::size_t>(tier)];
  return {s.text, s.size};
}

std::string tieredText(double value, double tier) {
  if (tier == 0) return groupedWholeText(value);
  if (tierHasSuffix(tier)) {
    std::string out = realText(value);
    out += ' ';
    out += scr_getEndingText(tier);
    return out;
  }
  if (std::isfinite(tier) && tier == std::floor(tier)) return scientificText(value, 3 * tier + 3);
  return realText(value) + " ?";
}

std::string timePartText(double n, const char* unit) { return n > 0 ? realText(n) + unit : ""; }
