#pragma once
// The sideways scrolling of the booth panel's rows: every card of a row takes the same drags
// and flicks, so the row moves as one, each card held within its own bounds. Which row a
// gesture reaches is told by where the finger is, so the three rows never move together.
// Cards are hidden for their first two frames and place themselves when they show.
#include "presentation/shown_later.h"

// A band of the finger's height, each end inside or outside.
struct PointerBand {
  double from, to;
  bool fromIn, toIn;
  bool has(double y) const { return (fromIn ? y >= from : y > from) && (toIn ? y <= to : y < to); }
};

// Where a row's gestures act, where its flick glides on and where the flick stops dead, and
// how long a new card waits before it scrolls.
struct BoothRowRule {
  PointerBand acts, flickMoves, flickCancels;
  int enableFrames;
};

namespace boothRows {
inline constexpr double top = -1e9, bottom = 1e9;
inline constexpr BoothRowRule boosters{
    {top, 655, false, true}, {top, 655, false, true}, {655, bottom, false, false}, 15};
inline constexpr BoothRowRule inventory{
    {750, 1005, true, false}, {750, 1005, false, false}, {top, 750, false, false}, 35};
inline constexpr BoothRowRule shopCard{inventory.acts, inventory.flickMoves, inventory.flickCancels, 15};
inline constexpr BoothRowRule fragments{
    {1005, bottom, true, false}, {1005, bottom, false, false}, {top, 1005, false, false}, 35};
}  // namespace boothRows

class BoothRowScroller : public ShownLater {
 public:
  enum Timer { enableScroll = 1 };
  static constexpr rt::TimerSlots timers = ShownLater::timers.with({enableScroll});

  explicit BoothRowScroller(const BoothRowRule& rule) : rule_(rule) {}
  void onCreate() override;
  void onTimer(int slot) override;
  void onStep() override { stepBoothRow(); }
  void onGlobalHold() override;
  void onDragStart(const rt::Gesture& g) override;
  void onDragMove(const rt::Gesture& g) override;
  void onDragEnd(const rt::Gesture& g) override;

  int CanScroll = 0;
  double ylimitS = 0, ylimit = 0;  // the smallest and the largest x it may take
  double flickVelY = 0;            // 0 at rest
  double drag_offsetX = 0;
  int PlaceId = 0;  // its place in the row, from 1

 protected:
  void stepBoothRow();

 private:
  bool gesturesAct() const;
  const BoothRowRule& rule_;
};

// The booth panel is there and takes taps.
bool boothWaits();
