#pragma once
// A player's small moves on the play screen: the main screen's state, finding the pointer
// arrow that stands over a control, a trip away, and the first floor built at its arrow.
#include <gtest/gtest.h>

#include "growth/building/build_window.h"
#include "growth/building/floor_build_state.h"
#include "growth/building/green_build_tab.h"
#include "harness/game_harness.h"
#include "presentation/focus_panel.h"
#include "presentation/pointer_arrows.h"
#include "state/controller.h"
#include "tower/floor_panel/solo_upgrade_tems.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/offline/idle_manager.h"
#include "tower/play/vegas.h"

namespace play {

inline Focus mainScreen(GameHarness& g) { return g.world().first<Vegas>()->State; }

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

// The falling pointer followed to the ground floor's button and into its panel, to the level
// button it points at once that can be bought; nullptr when a pointer never came.
inline const soloUpgradeTems* pointedFirstLevel(GameHarness& g) {
  rt::World& w = g.world();
  const upgradeButton* ground = nullptr;
  w.forEach<upgradeButton>([&](upgradeButton& b) {
    if (b.idd == 0) ground = &b;
  });
  if (!ground || !g.stepUntil([&] { return arrowOn<TutorialSArrow>(g, ground->id) != nullptr; }, 200))
    return nullptr;
  g.tap(ground->x, ground->y);
  const soloUpgradeTems* level = nullptr;
  const bool pointed = g.stepUntil(
      [&] {
        level = w.first<soloUpgradeTems>();
        return level && arrowOn<TutorialSArrow>(g, level->id);
      },
      300);
  if (!pointed || !g.stepUntil([&] { return level->canBuy == 1; }, 3600)) return nullptr;
  return level;
}

constexpr double offlineCloseX = 650, offlineCloseY = 205;

// Away for the given time; back, the offline report is read and closed.
inline ::testing::AssertionResult awayAndBack(GameHarness& g, double seconds) {
  rt::World& w = g.world();
  g.advanceClock(seconds);
  if (!g.stepUntil([&] { return w.first<IdleManager>() != nullptr; }, 600))
    return ::testing::AssertionFailure() << "no offline report";
  g.step(20);
  g.tap(offlineCloseX, offlineCloseY);
  if (!g.stepUntil([&] { return !w.first<IdleManager>() && mainScreen(g) == Focus::Wait; }, 300))
    return ::testing::AssertionFailure() << "the report stayed";
  return ::testing::AssertionSuccess();
}

// The build tab's arrow followed: the first floor bought, built, and opened with a tap.
inline ::testing::AssertionResult buildFirstFloorAtTheArrow(GameHarness& g) {
  rt::World& w = g.world();
  const greenBuildTab* tab = nullptr;
  if (!g.stepUntil(
          [&] {
            tab = w.first<greenBuildTab>();
            return tab && arrowOn<GeneralArrow>(g, tab->id);
          },
          60 * 60 * 15))
    return ::testing::AssertionFailure() << "no arrow on the build tab";
  g.tap(tab->x, tab->y);
  if (!g.stepUntil([&] { return w.first<BuildButton>() && w.first<BuildButton>()->visible; }, 120))
    return ::testing::AssertionFailure() << "no build button";
  g.step(BuildButton::firstAffordability);
  g.tap(BuildButton::homeX, BuildButton::homeY);
  if (!g.stepUntil([&] { return !w.first<buildWindow>() && mainScreen(g) == Focus::Wait; }, 300))
    return ::testing::AssertionFailure() << "the build window stayed";
  if (!g.stepUntil([&] { return floorBuildState(1) == FloorBuildState::builtWaiting; }, 60 * 15))
    return ::testing::AssertionFailure() << "the floor was never built";
  g.step(5);
  g.tap(w.first<greenBuildTab>()->x, w.first<greenBuildTab>()->y);
  if (Co().curFloors[1] != 1) return ::testing::AssertionFailure() << "the built floor did not open";
  return ::testing::AssertionSuccess();
}

}  // namespace play
