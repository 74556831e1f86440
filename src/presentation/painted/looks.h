#pragma once
// The game's painted pictures: the looks its sprite rows name, the emblems a label may
// carry, and the painters the sprite bank draws pictures without art with.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <string_view>
#include <vector>

#include "runtime/draw/sprite_bank.h"

namespace painted {

// The kind of shape a picture is painted as; each reads as what it is.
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
  corners,    // four corner brackets framing what lies inside
  words,      // label only, without the soft backing: words set on a plate of their own
};

// One painter per look, at the look's number: the table the sprite bank draws with.
std::vector<rt::LookPainter> looks();

// Whether a panel picture of this size is a big sheet that carries its name on a title strip.
bool carriesTitleStrip(int width, int height);

// Shapes a painted picture can carry as its emblem, named after a '#' at the end of its label:
// "COFFEE#mug" is the label "COFFEE" with a mug. Floors show theirs above the counter.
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
// Whether a goods picture's part names a thing the painted looks can draw.
bool knownGoods(std::string_view name);

}  // namespace painted
