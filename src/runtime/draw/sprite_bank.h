#pragma once
// Every sprite the game names: size, origin, frames and how a picture without art is made.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/draw/image.h"
#include "runtime/draw/painter.h"

namespace rt {

struct SpriteInfo;

// Paints one frame of a sprite that has no art into a clear picture of the sprite's size.
using LookPainter = std::function<void(paint::Painter& p, const SpriteInfo& info, int frame)>;

constexpr int noLook = -1;  // drawn as a clear picture

struct SpriteInfo {
  std::string name;
  int width = 64, height = 64;
  double xorig = 32, yorig = 32;
  int frames = 1;
  int look = noLook;             // which of the bank's look painters draws it without art
  uint32_t colour = 0xFF8080C0;  // main colour, 0xAARRGGBB
  uint32_t accent = 0xFFFFFFFF;  // second colour
  std::string label;             // read by the look painter, may be empty
};

class SpriteBank {
 public:
  // Adds a sprite and returns its number; a name added twice keeps its first number.
  int add(const SpriteInfo& info);
  int find(const std::string& name) const;  // noSprite (-1) when unknown
  const SpriteInfo& info(int spr) const;
  int size() const { return int(sprites_.size()); }
  bool valid(int spr) const { return spr >= 0 && spr < size(); }

  // The painters of the game's looks, by look number; set before the first picture is made.
  void setLooks(std::vector<LookPainter> looks) { looks_ = std::move(looks); }
  // The generated picture of one frame (frames wrap): clear where the look has no painter.
  Image painted(const SpriteInfo& info, int frame) const;

  // The picture of one frame: assets/sprites/NAME.png when present (its frames side by
  // side), else generated. Made on first use and kept.
  const Image& frameImage(int spr, int frame);
  void setAssetDir(std::string dir) { assetDir_ = std::move(dir); }

 private:
  std::vector<SpriteInfo> sprites_;
  std::vector<std::vector<Image>> images_;
  std::vector<LookPainter> looks_;
  std::string assetDir_ = "assets/sprites";
};

SpriteBank& sprites();  // the one bank of the run

}  // namespace rt
