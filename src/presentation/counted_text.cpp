/*
 * Expands a caption pattern in one pass from left to right, copying plain text as it goes and
 * replacing each brace field it knows.
 */
#include "presentation/counted_text.h"

std::string countedText(std::string_view pattern, long long n) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    const size_t open = pattern.find('{', i);
    const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    // An opening brace that is never closed ends the pass: the rest is copied as it stands, brace
    // included.
    if (close == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    out.append(pattern.substr(i, open - i));
    const std::string_view field = pattern.substr(open + 1, close - open - 1);
    const size_t bar = field.find('|');
    if (field == "N")
      out += std::to_string(n);
    else if (bar != std::string_view::npos)
      out.append(n == 1 ? field.substr(0, bar) : field.substr(bar + 1));
    else
      out.append(pattern.substr(open, close - open + 1));
    i = close + 1;
  }
  return out;
}
