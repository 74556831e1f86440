#include "runtime/core/utf8_text.h"

namespace rt {

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Bytes of the character a lead byte starts; 1 for a byte that starts none.
size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Bytes of the well-formed character at text[at], or 1.
size_t characterAt(std::string_view text, size_t at) {
  const size_t n = sequenceLength(static_cast<unsigned char>(text[at]));
  if (at + n > text.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if (!isContinuation(static_cast<unsigned char>(text[at + k]))) return 1;
  return n;
}

}  // namespace

int characterCount(std::string_view text) {
  int count = 0;
  for (size_t at = 0; at < text.size(); at += characterAt(text, at)) ++count;
  return count;
}

void dropLastCharacter(std::string& text) {
  size_t last = 0;
  for (size_t at = 0; at < text.size(); at += characterAt(text, at)) last = at;
  text.resize(text.empty() ? 0 : last);
}

}  // namespace rt
