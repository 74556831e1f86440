#pragma once
// Every sprite the game names: size, origin, frames and a generated placeholder look.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw/image.h"

namespace rt {

// The kind of shape a placeholder is drawn as; each reads as what it is.
enum class Look {
  panel,      // rounded plate with a darker border
  button,     // glossy rounded button
  icon,       // round badge with a label
  coin,       // gold disc with a rim
  gem,        // faceted diamond
  star,       // five-pointed star
  floor,      // a floor interior: back wall, counter, emblem
  wall,       // brick wall strip
  roof,       // roof slab
  sky,        // vertical gradient
  cloud,      // soft white blobs
  person,     // a guest: head and body
  chest,      // treasure chest
  bar,        // progress bar fill
  flash,      // soft radial glow
  ray,        // light rays
  arrow,      // pointer arrow
  plate,      // tier plate, metallic
  bolt,       // lightning bolt
  dark,       // dark veil
  text,       // label only
  pillar,     // column
  card,       // playing card
  cross,      // close cross
  bird,       // golden bird
  lock,       // padlock
  tick,       // check or red badge
  crown,      // three-pointed crown
  heart,      // heart
  hammer,     // hammer
  cup,        // trophy cup
  medal,      // medal on a ribbon
  piggy,      // piggy bank
  goods,      // a thing a shop sells, named per frame: "cup/7A4A2A|pizza/E04848" (tint optional)
};

// Generic shapes a placeholder can carry as its emblem, named after a '#' at the end of its
// label: "COFFEE#mug" is the label "COFFEE" with a mug. Floors show theirs above the counter.
enum class Emblem {
  none,      // no '#' in the label
  unknown,   // a name not listed here
  star, gem, hammer, mug, burger, shirt, dumbbell, screen, note, dice, clock, tower, lock,
  stars0, stars1, stars2, stars3, stars4, stars5,  // a rank badge's stars
};

// The emblem a label names; the text before the '#' is what gets drawn. A label of several
// frames ("a#x|b#y") names one emblem per frame: framePart picks the frame's part first.
Emblem labelEmblem(std::string_view label);
std::string_view labelText(std::string_view label);
std::string_view framePart(std::string_view label, int frame);
// Whether a goods picture's part names a thing the placeholders can draw.
bool knownGoods(std::string_view name);

struct SpriteInfo {
  std::string name;
  int width = 64, height = 64;
  double xorig = 32, yorig = 32;
  int frames = 1;
  Look look = Look::panel;
  uint32_t colour = 0xFF8080C0;   // main colour, 0xAARRGGBB
  uint32_t accent = 0xFFFFFFFF;   // second colour (border, emblem)
  std::string label;              // drawn on the placeholder, may be empty
};

class SpriteBank {
 public:
  // Adds a sprite and returns its number; a name added twice keeps its first number.
  int add(const SpriteInfo& info);
  int find(const std::string& name) const;  // noSprite (-1) when unknown
  const SpriteInfo& info(int spr) const;
  int size() const { return int(sprites_.size()); }
  bool valid(int spr) const { return spr >= 0 && spr < size(); }

  // The picture of one frame: assets/sprites/NAME.png when present (its frames side by
  // side), else generated. Made on first use and kept.
  const Image& frameImage(int spr, int frame);
  void setAssetDir(std::string dir) { assetDir_ = std::move(dir); }

 private:
  std::vector<SpriteInfo> sprites_;
  std::vector<std::vector<Image>> images_;
  std::string assetDir_ = "assets/sprites";
};

SpriteBank& sprites();  // the one bank of the run

// Draws the generated placeholder of one frame.
Image renderPlaceholder(const SpriteInfo& info, int frame);

}  // namespace rt
