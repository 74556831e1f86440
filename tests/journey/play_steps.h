#pragma once
// A player's small moves on the play screen: waiting for a state, and finding the pointer
// arrow that stands over a control.
#include <functional>

#include "harness/game_harness.h"
#include "presentation/focus_panel.h"
#include "presentation/pointer_arrows.h"
#include "tower/play/vegas.h"

namespace play {

inline Focus mainScreen(GameHarness& g) { return g.world().first<Vegas>()->State; }

// Steps one frame at a time until done() holds; false when maxFrames ran out first.
inline bool stepUntil(GameHarness& g, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) g.step();
  return done();
}

// The arrow pointing at the instance, once it stands still over it.
template <class Arrow>
const Arrow* arrowOn(GameHarness& g, rt::InstanceId target) {
  const Arrow* found = nullptr;
  g.world().forEach<Arrow>([&](Arrow& a) {
    if constexpr (requires { a.ButtonID; }) {
      if (a.ButtonID == target && a.visible) found = &a;
    } else {
      if (a.specialID == target && a.Phase == TutorialSArrow::following) found = &a;
    }
  });
  return found;
}

}  // namespace play
