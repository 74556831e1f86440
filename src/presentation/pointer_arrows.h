#pragma once
// Pointer arrows that show the player where to tap.
#include "presentation/shown_later.h"
#include "runtime/core/world.h"

namespace rt {
class Draw;
}

// Falls onto its target from 700 points above, then follows it 80 points above and flashes
// every 90 frames, until the target's owner removes it.
class TutorialSArrow : public ShownLater {
 public:
  static constexpr double defaultDepth = -15;
  void onCreate() override;
  void onTimer(int slot) override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { flash = 1 };  // the fall starts when it shows
  static constexpr rt::TimerSlots timers = ShownLater::timers.with({flash});
  enum ArrowPhase { waiting = 0, falling = 1, following = 2 };
  rt::InstanceId specialID = rt::noInstance;  // the target, set by the creator
  int Phase = waiting;
  double sped = 40;
  double Size = 2;

 private:
  void onShow() override;
};

// Drops a TutorialSArrow on a target that keeps it in ArrowID, created `below` its centre
// and at `depth` (which the arrow's own default would otherwise take over).
template <class Target>
void pointTutorialArrowAt(Target& target, double below, double depth) {
  auto* arrow = rt::world().create<TutorialSArrow>(target.x, target.y + below, depth);
  arrow->depth = depth;
  arrow->specialID = target.id;
  target.ArrowID = arrow->id;
}

// Stands 50 points above the instance it points at, from 2 frames after its creation; its
// creator keeps it and destroys it.
class GeneralArrow : public ShownLater {
 public:
  static constexpr double defaultDepth = -29;
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { follow = 1 };
  static constexpr rt::TimerSlots timers = ShownLater::timers.with({follow});
  rt::InstanceId ButtonID = rt::noInstance;
  double ExtraX = 0, ExtraY = 0;
  int canGetVisible = 1;

 private:
  void onShow() override;
};

// The pointer of the gem-upgrade walk, shown from 2 frames after its creation and bobbing
// at half a picture a frame. By idd it stands over the instance it points at (1, following
// it), over the floor panel's gems tab (2) or over the first gem button (3). Its creators
// remove it.
class EpicTutorialArrow : public ShownLater {
 public:
  static constexpr double defaultDepth = -45;
  void onCreate() override;
  void onStep() override;

  enum Target { onButton = 1, onGemsTab = 2, onGemButton = 3 };
  int idd = onButton;
  rt::InstanceId specialID = rt::noInstance;  // the instance it follows, for onButton

 private:
  void onShow() override { onStep(); }
};
