#pragma once
// Every picture the game names, numbered as the sprite bank numbers them.
// Rows: SPRITE(spr_name, width, height, xorig, yorig, frames, look, colour, accent, "label"),
// colours 0xAARRGGBB, look a painted::Look name. A label "a|b" gives one part per frame
// and "{n}" the frame number from 1. A label may end in "#emblem", naming a shape the
// picture carries (painted::Emblem: "COFFEE#mug" is a floor reading COFFEE with a mug
// above; badges show the emblem in place of the text).

enum Spr : int {
#define SPRITE(name, width, height, xorig, yorig, frames, look, colour, accent, label) name,
#include "presentation/effect_sprites.def"
#include "presentation/named_sprites.def"
#undef SPRITE
  sprCount
};

// Hands rt::sprites() the painted looks and adds every row so that each Spr value is
// its bank number; the first call does it, later calls do nothing. Must run before
// anything else adds sprites.
void registerGameSprites();
