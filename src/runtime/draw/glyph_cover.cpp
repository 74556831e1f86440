/*
 * Works out, character by character, which face can draw a text and cuts a line into runs that
 * share a face. glyphRuns decodes the UTF-8, asks glyphFace about each character and joins
 * neighbours with the same answer; drawableText glues the runs back into one string. The answers
 * rest on character ranges parsed from a font file's cmap table when that file is first asked
 * about, then cached for the rest of the run.
 */
#include "runtime/draw/glyph_cover.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace rt {

namespace {

constexpr const char* fontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr char32_t replacement = U'?';

// The character ranges a face maps to glyphs, read from its cmap table (formats 4 and 12).
class Coverage {
 public:
  explicit Coverage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Returning here leaves readable_ false, which makes has() say yes to every character.
    if (!in) return;
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    read();
    // Only the ranges are needed from here on; clear() alone would keep the buffer's capacity for
    // as long as the cached object lives.
    bytes_.clear();
    bytes_.shrink_to_fit();
  }
  bool has(char32_t ch) const {
    if (!readable_) return true;
    // upper_bound gives the first range that starts after ch, so the one before it is the only
    // candidate. With ranges 0x20-0x7E and 0xA0-0xFF, 0x90 steps back to the first and fails
    // against 0x7E.
    auto it = ranges_.upper_bound(ch);
    if (it == ranges_.begin()) return false;
    --it;
    return ch <= it->second;
  }

 private:
  // Font files store numbers big-endian. A read past the end gives 0, so a truncated file yields
  // zero counts and offsets.
  uint32_t u16(size_t at) const { return at + 2 <= bytes_.size() ? (byte(at) << 8) | byte(at + 1) : 0; }
  uint32_t u32(size_t at) const { return (u16(at) << 16) | u16(at + 2); }
  uint32_t byte(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  void read() {
    const uint32_t tables = u16(4);
    for (uint32_t t = 0; t < tables; ++t) {
      const size_t rec = 12 + 16 * size_t(t);
      if (u32(rec) != 0x636D6170) continue;  // "cmap"
      const size_t cmap = u32(rec + 8);
      const uint32_t subtables = u16(cmap + 2);
      size_t best = 0;
      uint32_t bestFormat = 0;
      for (uint32_t s = 0; s < subtables; ++s) {
        const size_t sub = cmap + u32(cmap + 4 + 8 * size_t(s) + 4);
        const uint32_t format = u16(sub);
        // Format 12 wins over 4 because it can also map characters above 0xFFFF; other formats are
        // passed over.
        if ((format == 12 || format == 4) && format > bestFormat) {
          best = sub;
          bestFormat = format;
        }
      }
      if (bestFormat == 12) readFormat12(best);
      if (bestFormat == 4) readFormat4(best);
      readable_ = bestFormat != 0;
    }
  }
  void readFormat12(size_t sub) {
    const uint32_t groups = u32(sub + 12);
    for (uint32_t g = 0; g < groups; ++g) {
      const size_t at = sub + 16 + 12 * size_t(g);
      ranges_[u32(at)] = u32(at + 4);
    }
  }
  // The last range (0xFFFF) is only the table's end marker.
  void readFormat4(size_t sub) {
    // The table stores twice the segment count. Two bytes of padding separate the ends from the
    // starts: with 3 segments the ends begin at sub + 14 and the starts at sub + 22.
    const uint32_t segments = u16(sub + 6) / 2;
    const size_t ends = sub + 14, starts = ends + 2 * size_t(segments) + 2;
    for (uint32_t s = 0; s < segments; ++s) {
      const uint32_t first = u16(starts + 2 * size_t(s)), last = u16(ends + 2 * size_t(s));
      if (first == 0xFFFF) continue;
      ranges_[first] = last;
    }
  }

  std::string bytes_;
  std::map<char32_t, char32_t> ranges_;  // first -> last
  bool readable_ = false;
};

const Coverage& coverage(const char* file) {
  static std::map<std::string, std::unique_ptr<Coverage>> faces;
  // A new file gets an empty pointer here, so each file is parsed once, even one that turns out
  // unreadable.
  std::unique_ptr<Coverage>& c = faces[file];
  if (!c) c = std::make_unique<Coverage>(std::string(fontDir) + file);
  return *c;
}

// The next character of UTF-8 text at i, moving i past it; a broken sequence counts as one
// replacement character per byte.
char32_t nextChar(const std::string& s, size_t& i) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++i;
    return b;
  }
  if (extra < 0 || i + size_t(extra) >= s.size()) {
    ++i;
    return replacement;
  }
  // The mask strips the length bits from the lead byte. For 0xC3 0xA9, extra is 1 and the mask
  // 0x1F leaves 3; adding the low six bits of 0xA9 gives 0xE9.
  char32_t ch = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char c = static_cast<unsigned char>(s[i + size_t(k)]);
    if ((c & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is read again as a
      // possible start.
      ++i;
      return replacement;
    }
    ch = (ch << 6) | (c & 0x3F);
  }
  i += size_t(extra) + 1;
  return ch;
}

}  // namespace

const std::vector<const char*>& fallbackFontFiles() {
  static const std::vector<const char*> files{"DejaVuSans.ttf", "DejaVuSansMono.ttf", "DejaVuSerif.ttf",
                                              "DejaVuMathTeXGyre.ttf"};
  return files;
}

int glyphFace(const FontFace& face, char32_t ch) {
  if (ch < 0x80 || !face.file || !*face.file || coverage(face.file).has(ch)) return 0;
  const auto& files = fallbackFontFiles();
  for (size_t i = 0; i < files.size(); ++i)
    if (coverage(files[i]).has(ch)) return int(i) + 1;
  return -1;
}

std::vector<GlyphRun> glyphRuns(const FontFace& face, const std::string& line) {
  std::vector<GlyphRun> runs;
  for (size_t i = 0; i < line.size();) {
    const size_t from = i;
    const int f = glyphFace(face, nextChar(line, i));
    // The question mark is ASCII, which glyphFace assigns to face 0 without a lookup, so it can
    // join a neighbouring run of the text's own face.
    const std::string piece = f < 0 ? std::string(1, char(replacement)) : line.substr(from, i - from);
    const int drawnIn = f < 0 ? 0 : f;
    if (runs.empty() || runs.back().face != drawnIn)
      runs.push_back({drawnIn, piece});
    else
      runs.back().text += piece;
  }
  return runs;
}

// The runs of the text, side by side: what the window draws, with "?" for what no face has.
std::string drawableText(Font f, const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const GlyphRun& run : glyphRuns(fontFace(f), text)) out += run.text;
  return out;
}

}  // namespace rt
