/*
 * Shows a bubble that starts copying its guest's position two frames after creation, which leaves
 * its creator time to set specialID; when the guest can't be found, it stays put.
 */
#include "tower/guests/bored_emote.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"

void boredEmote::onCreate() {
  sprite_index = spr_boredEmote;
  arm(startFollowing, 2);
}

void boredEmote::onTimer(int slot) {
  if (slot == startFollowing) following_ = true;
}

void boredEmote::onStep() {
  if (!following_) return;
  if (const rt::Instance* guest = rt::world().find(specialID)) {
    x = guest->x;
    y = guest->y + 80;
  }
}

void boredEmote::onDraw(rt::Draw& d) {
  d.sprite(spr_boredEmote, 0, {x, y - 150}, {.scale = rt::uniform(0.7)});
}
