#include "runtime/draw/sprite_bank.h"

#include <algorithm>

#include "runtime/draw/png_file.h"

namespace rt {

namespace {
constexpr int unknownSprite = -1;  // noSprite
}

int SpriteBank::add(const SpriteInfo& info) {
  if (const int known = find(info.name); known != unknownSprite) return known;
  SpriteInfo s = info;
  s.width = std::max(s.width, 1);
  s.height = std::max(s.height, 1);
  s.frames = std::max(s.frames, 1);
  sprites_.push_back(std::move(s));
  images_.emplace_back();  // filled on first use
  return size() - 1;
}

int SpriteBank::find(const std::string& name) const {
  // A few hundred names, looked up when tables are built, not per frame.
  for (size_t i = 0; i < sprites_.size(); ++i)
    if (sprites_[i].name == name) return int(i);
  return unknownSprite;
}

const SpriteInfo& SpriteBank::info(int spr) const {
  static const SpriteInfo none{};
  return valid(spr) ? sprites_[size_t(spr)] : none;
}

const Image& SpriteBank::frameImage(int spr, int frame) {
  static const Image none{};
  if (!valid(spr)) return none;
  const SpriteInfo& s = sprites_[size_t(spr)];
  frame %= s.frames;
  if (frame < 0) frame += s.frames;
  std::vector<Image>& frames = images_[size_t(spr)];
  if (frames.empty()) {
    // First use: cut the override into its frames (each png width / frames wide);
    // frames it does not hold stay empty and are generated below.
    frames.resize(size_t(s.frames));
    if (auto png = loadPng(assetDir_ + "/" + s.name + ".png")) {
      const int fw = png->width / s.frames;
      for (int f = 0; f < s.frames && fw > 0; ++f) {
        Image cut(fw, png->height);
        for (int y = 0; y < png->height; ++y) std::copy_n(&png->at(f * fw, y), size_t(fw), &cut.at(0, y));
        frames[size_t(f)] = std::move(cut);
      }
    }
  }
  Image& img = frames[size_t(frame)];
  if (img.width == 0) img = painted(s, frame);
  return img;
}

Image SpriteBank::painted(const SpriteInfo& info, int frame) const {
  Image img(std::max(info.width, 1), std::max(info.height, 1));
  const int frames = std::max(info.frames, 1);
  frame = ((frame % frames) + frames) % frames;
  if (info.look >= 0 && size_t(info.look) < looks_.size() && looks_[size_t(info.look)]) {
    paint::Painter p(img);
    looks_[size_t(info.look)](p, info, frame);
  }
  return img;
}

SpriteBank& sprites() {
  static SpriteBank bank;
  return bank;
}

}  // namespace rt
