/*
 * Turns captions into white textures, one per non-empty line, and hands back the stored result
 * when the same font and text are asked for again. On a miss get() has render() split the text at
 * newlines, and renderLine() draws each piece, borrowing fallback faces for characters the main
 * face lacks. Fonts open on first use at the current scale and stay open until clear(), which a
 * scale change and the destructor both run. The entry list keeps captions by recency and the index
 * points into it, so the two must change together.
 */
#include "runtime/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/draw/glyph_cover.h"

namespace rt {

namespace {
constexpr const char* fontDir = "/usr/share/fonts/truetype/dejavu/";
}

TextCache::TextCache(SDL_Renderer* renderer, size_t capacity)
    : renderer_(renderer), capacity_(std::max<size_t>(capacity, 1)) {
  // The capacity is raised to at least 1 because get() evicts from the back of the list once it is
  // full, and with 0 that list could be empty.
  if (TTF_Init() != 0) std::fprintf(stderr, "text: %s\n", TTF_GetError());
}

TextCache::~TextCache() {
  // Fonts have to be closed while SDL_ttf is still running.
  clear();
  TTF_Quit();
}

void TextCache::setScale(double pixelsPerPoint) {
  // Written as a negated test so that NaN also falls back to 1.
  if (!(pixelsPerPoint > 0) || !std::isfinite(pixelsPerPoint)) pixelsPerPoint = 1;
  if (pixelsPerPoint == scale_) return;
  clear();
  scale_ = pixelsPerPoint;
}

void TextCache::release(RenderedText& t) {
  for (RenderedLine& l : t.lines)
    if (l.texture) SDL_DestroyTexture(l.texture);
  t.lines.clear();
}

void TextCache::clear() {
  for (Entry& e : entries_) release(e.text);
  entries_.clear();
  index_.clear();
  for (auto& [face, opened] : fonts_) {
    if (opened.font) TTF_CloseFont(opened.font);
    // The failed mark stays, so a file that would not open is not tried again at the new scale.
    opened.font = nullptr;
  }
  for (auto& [key, opened] : fallbacks_) {
    if (opened.font) TTF_CloseFont(opened.font);
    opened.font = nullptr;
  }
}

TTF_Font* TextCache::open(Opened& opened, const char* file, int size) {
  if (!opened.font && !opened.failed) {
    // Size 12 at scale 1.5 opens at 18 pixels; tiny scales stop at 1.
    const int px = std::max(1, int(std::lround(size * scale_)));
    const std::string path = std::string(fontDir) + file;
    opened.font = TTF_OpenFont(path.c_str(), px);
    if (!opened.font) {
      // Said once: text is then left out rather than failing every frame.
      opened.failed = true;
      std::fprintf(stderr, "text: cannot open %s: %s\n", path.c_str(), TTF_GetError());
    }
  }
  return opened.font;
}

TTF_Font* TextCache::font(Font f) {
  if (!f.face()) return nullptr;
  const FontFace& face = fontFace(f);
  return open(fonts_[f.face()], face.file, face.size);
}

TTF_Font* TextCache::fallbackFont(int fallback, int size) {
  // Index 0 means the main face, so fallback 1 is the first file in the list.
  return open(fallbacks_[{fallback, size}], fallbackFontFiles()[size_t(fallback - 1)], size);
}

// One line, each character in the first face that has it, side by side on one baseline.
SDL_Surface* TextCache::renderLine(Font f, TTF_Font* ttf, const std::string& line) {
  const SDL_Color white{255, 255, 255, 255};
  const std::vector<GlyphRun> runs = glyphRuns(fontFace(f), line);
  if (runs.size() == 1 && runs[0].face == 0) return TTF_RenderUTF8_Blended(ttf, runs[0].text.c_str(), white);
  std::vector<std::pair<SDL_Surface*, int>> parts;  // with the run's ascent
  int width = 0, ascent = 0, descent = 0;
  for (const GlyphRun& run : runs) {
    TTF_Font* runFont = run.face == 0 ? ttf : fallbackFont(run.face, fontFace(f).size);
    if (!runFont) runFont = ttf;
    SDL_Surface* s = TTF_RenderUTF8_Blended(runFont, run.text.c_str(), white);
    if (!s) continue;
    const int up = TTF_FontAscent(runFont);
    parts.push_back({s, up});
    width += s->w;
    ascent = std::max(ascent, up);
    // With ascents 10 and 14 and heights 13 and 18, the descents are 3 and 4: the line is 18 high
    // and the first run sits 4 down.
    descent = std::max(descent, s->h - up);
  }
  SDL_Surface* out = parts.empty() ? nullptr
                                   : SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), ascent + descent,
                                                                    32, SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (auto& [s, up] : parts) {
    if (out) {
      // Copies colour and alpha unchanged; blending onto the transparent black surface would
      // darken the glyph edges.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, ascent - up, s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &dst);
    }
    x += s->w;
    SDL_FreeSurface(s);
  }
  return out;
}

RenderedText TextCache::render(Font f, const std::string& text) {
  RenderedText out;
  TTF_Font* ttf = font(f);
  if (!ttf) return out;
  out.lineSkip = TTF_FontLineSkip(ttf);
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    RenderedLine rl;
    if (!line.empty()) {
      if (SDL_Surface* s = renderLine(f, ttf, line)) {
        rl.texture = SDL_CreateTextureFromSurface(renderer_, s);
        rl.w = s->w;
        rl.h = s->h;
        SDL_FreeSurface(s);
        if (rl.texture) SDL_SetTextureBlendMode(rl.texture, SDL_BLENDMODE_BLEND);
      }
    }
    // Pushed even without a texture, so later lines keep their place.
    out.lines.push_back(rl);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

const RenderedText& TextCache::get(Font f, const std::string& text) {
  // The face's address, then the caption: one key per font and text.
  const FontFace* face = f.face();
  std::string key(reinterpret_cast<const char*>(&face), sizeof face);
  key += text;
  auto it = index_.find(key);
  if (it != index_.end()) {
    // Splicing relinks the node without moving it, so the iterator in the index stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    return entries_.front().text;
  }
  if (entries_.size() >= capacity_) {
    Entry& old = entries_.back();
    release(old.text);
    // The key lives in the entry, so the index lets go of it before the entry is popped.
    index_.erase(old.key);
    entries_.pop_back();
  }
  entries_.push_front({key, render(f, text)});
  index_.emplace(std::move(key), entries_.begin());
  return entries_.front().text;
}

}  // namespace rt
