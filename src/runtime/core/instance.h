#pragma once
// The base of every object kind: built-in fields, frame timers and handlers.
#include <array>
#include <string>

#include "runtime/core/events.h"
#include "runtime/core/timer_slots.h"
#include "runtime/draw/look.h"

namespace rt {

class World;
class Draw;
struct MotionPath;
struct Timeline;

using InstanceId = int;
constexpr InstanceId noInstance = -4;
constexpr int noSprite = -1;

class Instance {
 public:
  virtual ~Instance() = default;

  // Built-ins. Coordinates are design-space points; depth: smaller draws on top.
  InstanceId id = noInstance;
  double x = 0, y = 0, xstart = 0, ystart = 0;
  double depth = 0;
  bool visible = true;
  bool persistent = false;
  int sprite_index = noSprite;
  int mask_index = noSprite;  // tap mask from another sprite; noSprite = own sprite
  double image_index = 0;
  double image_speed = 1;  // frames advanced per frame
  double image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
  Colour image_blend = Colour::white;
  double speed = 0, direction = 0;  // points per frame; degrees counterclockwise, 0 = right

  // Handlers.
  virtual void onCreate() {}
  virtual void onStep() {}
  virtual void onDraw(Draw& d);  // default: draw own sprite
  virtual void onDestroy() {}
  virtual void onTimer(int /*slot*/) {}
  virtual void onTap() {}
  virtual void onTapRelease() {}
  virtual void onPressHold() {}
  virtual void onGlobalTap() {}
  virtual void onGlobalRelease() {}
  virtual void onGlobalHold() {}
  virtual void onDragStart(const Gesture&) {}
  virtual void onDragMove(const Gesture&) {}
  virtual void onDragEnd(const Gesture&) {}
  virtual void onKeyPress(int /*key*/) {}
  virtual void onGlobalRightTap() {}  // the right mouse button of desktop builds, anywhere
  virtual void onSceneStart() {}
  virtual void onAnimationEnd() {}
  virtual void onPathEnd() {}
  virtual void onWebReply(const WebReply&) {}
  virtual void onDialogReply(const DialogReply&) {}
  virtual void onAdReply(const AdReply&) {}
  virtual void onPurchaseReply(const PurchaseReply&) {}

  // Frame timers: arm(slot, n) fires onTimer(slot) on the n-th following frame;
  // re-arming a running slot replaces its count. Slots due in one frame fire in ascending
  // order. A kind names its slots in an enum and checks them against its base's (timers).
  // Only the kind arms its own slots (arm is protected): others call one of its methods
  // that says what they ask for.
  static constexpr TimerSlots timers{};
  bool armed(int slot) const;
  int framesLeft(int slot) const;  // 0 when disarmed

  void destroy();
  bool destroyed() const { return dead_; }

  // Motion helpers.
  void motionToward(double tx, double ty, double spd);  // sets speed and direction
  double distanceToPoint(double px, double py) const;   // from the bounding box; 0 inside
  void startPath(const MotionPath& path, double spd, bool relative);
  void endPath();
  bool onPath() const { return path_ != nullptr; }
  void startTimeline(const Timeline& tl, double spd, bool loop);
  void stopTimeline();
  double timelinePosition() const { return timelinePos_; }

  // Bounding box of the tap mask in design space: left, top, right, bottom.
  struct Box {
    double left, top, right, bottom;
    bool empty;
  };
  Box boundingBox() const;
  bool containsPoint(double px, double py) const;

  void drawSelf(Draw& d);

  long bornFrame() const { return bornFrame_; }

 protected:
  void arm(int slot, int frames);
  void arm(int slot, double frames);  // fractional counts round up, at least 1
  void disarm(int slot);

 private:
  friend class World;
  friend struct TimerTestAccess;           // tests steering a kind from outside
  std::array<long, timerSlots> fireAt_{};  // 0 = disarmed, else the frame number it fires on
  unsigned armedSlots_ = 0;                // bit s set while slot s is armed
  bool dead_ = false;
  int kind_ = 0;  // the world's kind number of the class it was created as
  long bornFrame_ = 0;
  World* world_ = nullptr;
  const MotionPath* path_ = nullptr;
  double pathPos_ = 0, pathSpeed_ = 0, pathOx_ = 0, pathOy_ = 0;
  const Timeline* timeline_ = nullptr;
  double timelinePos_ = 0, timelineSpeed_ = 0;
  bool timelineLoop_ = false;
};

}  // namespace rt
