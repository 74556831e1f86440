/*
 * Keeps an object's state for drawing, timers, motion and hit tests. Timers are stored as absolute
 * frame numbers taken from world_, paths and timelines as pointers with a position; nothing here
 * advances or fires them. The sprite bank supplies the frame count for drawing and the box that
 * both point tests share.
 */
#include "runtime/core/instance.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/motion.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/sprite_bank.h"

namespace rt {

void Instance::onDraw(Draw& d) { drawSelf(d); }

void Instance::drawSelf(Draw& d) {
  if (sprite_index == noSprite) return;
  const int frames = sprites().valid(sprite_index) ? sprites().info(sprite_index).frames : 1;
  const int frame = frames > 0 ? int(std::floor(image_index)) % frames : 0;
  d.sprite(sprite_index, frame, {x, y},
           {.scale = {image_xscale, image_yscale},
            .angle = image_angle,
            .blend = image_blend,
            .alpha = image_alpha});
}

void Instance::arm(int slot, int frames) {
  if (slot < 0 || slot >= timerSlots) return;
  const long now = world_ ? world_->frame() : 0;
  // At least one frame ahead, so the value is not 0, which marks a disarmed slot.
  fireAt_[size_t(slot)] = now + std::max(frames, 1);
  armedSlots_ |= 1u << slot;
}

void Instance::arm(int slot, double frames) {
  // Converting infinity or NaN to int is undefined, so such a count leaves the slot as it was.
  if (!std::isfinite(frames)) return;
  arm(slot, int(std::ceil(frames)));
}

void Instance::disarm(int slot) {
  if (slot < 0 || slot >= timerSlots) return;
  fireAt_[size_t(slot)] = 0;
  armedSlots_ &= ~(1u << slot);
}

bool Instance::armed(int slot) const { return slot >= 0 && slot < timerSlots && fireAt_[size_t(slot)] != 0; }

int Instance::framesLeft(int slot) const {
  if (!armed(slot)) return 0;
  const long now = world_ ? world_->frame() : 0;
  return int(std::max(0L, fireAt_[size_t(slot)] - now));
}

void Instance::destroy() {
  if (dead_) return;
  // Set before onDestroy, so a destroy() made from inside it returns at once. The object is only
  // marked here, not freed.
  dead_ = true;
  onDestroy();
}

void Instance::motionToward(double tx, double ty, double spd) {
  const double dx = tx - x, dy = ty - y;
  if (dx == 0 && dy == 0) {
    speed = 0;
    return;
  }
  // y grows downward, hence -dy: a target straight above gives 90, one straight below -90, which
  // becomes 270.
  direction = std::atan2(-dy, dx) * 180.0 / M_PI;
  if (direction < 0) direction += 360;
  speed = spd;
}

Instance::Box Instance::boundingBox() const {
  const int spr = mask_index != noSprite ? mask_index : sprite_index;
  if (!sprites().valid(spr)) return {x, y, x, y, true};
  const SpriteInfo& s = sprites().info(spr);
  double x1 = x - s.xorig * image_xscale, x2 = x + (s.width - s.xorig) * image_xscale;
  double y1 = y - s.yorig * image_yscale, y2 = y + (s.height - s.yorig) * image_yscale;
  // A negative scale mirrors the sprite and swaps its edges. image_angle plays no part in the box.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return {x1, y1, x2, y2, false};
}

bool Instance::containsPoint(double px, double py) const {
  const Box b = boundingBox();
  return !b.empty && px >= b.left && px < b.right && py >= b.top && py < b.bottom;
}

double Instance::distanceToPoint(double px, double py) const {
  const Box b = boundingBox();
  const double dx = std::max({b.left - px, 0.0, px - b.right});
  const double dy = std::max({b.top - py, 0.0, py - b.bottom});
  return std::hypot(dx, dy);
}

void Instance::startPath(const MotionPath& path, double spd, bool relative) {
  // Only the address is kept, so the path must outlive the motion.
  path_ = &path;
  pathPos_ = 0;
  pathSpeed_ = spd;
  const MotionPath::Point p0 = path.at(0);
  // A relative path is shifted to begin at the instance: with x at 300 and the first point at 100,
  // the shift is 200.
  pathOx_ = relative ? x - p0.x : 0;
  pathOy_ = relative ? y - p0.y : 0;
  speed = 0;
}

void Instance::endPath() { path_ = nullptr; }

void Instance::startTimeline(const Timeline& tl, double spd, bool loop) {
  timeline_ = &tl;
  timelinePos_ = 0;
  timelineSpeed_ = spd;
  timelineLoop_ = loop;
}

void Instance::stopTimeline() { timeline_ = nullptr; }

}  // namespace rt
