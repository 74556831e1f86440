#include "runtime/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rt {

namespace {
constexpr const char* fontDir = "/usr/share/fonts/truetype/dejavu/";
}

TextCache::TextCache(SDL_Renderer* renderer, size_t capacity)
    : renderer_(renderer), capacity_(std::max<size_t>(capacity, 1)) {
  if (TTF_Init() != 0) std::fprintf(stderr, "text: %s\n", TTF_GetError());
}

TextCache::~TextCache() {
  clear();
  TTF_Quit();
}

void TextCache::setScale(double pixelsPerPoint) {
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
  for (TTF_Font*& f : fonts_) {
    if (f) TTF_CloseFont(f);
    f = nullptr;
  }
}

TTF_Font* TextCache::font(Font f) {
  const size_t i = size_t(f);
  if (i >= fontCount) return nullptr;
  if (!fonts_[i] && !fontFailed_[i]) {
    const FontFace& face = fontFace(f);
    const int px = std::max(1, int(std::lround(face.size * scale_)));
    const std::string path = std::string(fontDir) + face.file;
    fonts_[i] = TTF_OpenFont(path.c_str(), px);
    if (!fonts_[i]) {
      // Said once: text is then left out rather than failing every frame.
      fontFailed_[i] = true;
      std::fprintf(stderr, "text: cannot open %s: %s\n", path.c_str(), TTF_GetError());
    }
  }
  return fonts_[i];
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
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(ttf, line.c_str(), SDL_Color{255, 255, 255, 255})) {
        rl.texture = SDL_CreateTextureFromSurface(renderer_, s);
        rl.w = s->w;
        rl.h = s->h;
        SDL_FreeSurface(s);
        if (rl.texture) SDL_SetTextureBlendMode(rl.texture, SDL_BLENDMODE_BLEND);
      }
    }
    out.lines.push_back(rl);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

const RenderedText& TextCache::get(Font f, const std::string& text) {
  std::string key;
  key.reserve(text.size() + 1);
  key.push_back(char('A' + int(f)));
  key += text;
  auto it = index_.find(key);
  if (it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    return entries_.front().text;
  }
  if (entries_.size() >= capacity_) {
    Entry& old = entries_.back();
    release(old.text);
    index_.erase(old.key);
    entries_.pop_back();
  }
  entries_.push_front({key, render(f, text)});
  index_.emplace(std::move(key), entries_.begin());
  return entries_.front().text;
}

}  // namespace rt
