#pragma once
// Rendered captions, kept as white textures and tinted when drawn: the same caption is
// drawn up to ten times a frame (outline and shadow copies), so it is rasterised once.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/draw/fonts.h"

namespace rt {

struct RenderedLine {
  SDL_Texture* texture = nullptr;  // null for an empty line
  int w = 0, h = 0;                // in pixels
};

struct RenderedText {
  std::vector<RenderedLine> lines;  // one per newline-separated line
  int lineSkip = 0;                 // pixels from one line's top to the next
};

class TextCache {
 public:
  static constexpr size_t defaultCapacity = 512;
  explicit TextCache(SDL_Renderer* renderer, size_t capacity = defaultCapacity);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Pixels per font point; a change drops every font and caption (they are re-rendered
  // at the new size so text stays sharp).
  void setScale(double pixelsPerPoint);
  double scale() const { return scale_; }

  // The caption in white; the least recently used one goes when the cache is full.
  const RenderedText& get(Font font, const std::string& text);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    RenderedText text;
  };
  struct Opened {
    TTF_Font* font = nullptr;
    bool failed = false;
  };
  TTF_Font* font(Font f);
  TTF_Font* fallbackFont(int fallback, int size);
  TTF_Font* open(Opened& opened, const char* file, int size);
  SDL_Surface* renderLine(Font f, TTF_Font* ttf, const std::string& line);
  RenderedText render(Font f, const std::string& text);
  void clear();
  static void release(RenderedText& t);

  SDL_Renderer* renderer_;
  size_t capacity_;
  double scale_ = 1;
  std::unordered_map<const FontFace*, Opened> fonts_;
  std::map<std::pair<int, int>, Opened> fallbacks_;  // by fallback index and point size
  std::list<Entry> entries_;                         // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace rt
