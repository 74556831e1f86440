#include "state/controller.h"

#include <cstdio>
#include <cstdlib>

#include "attack/pvp_star_store_manager.h"
#include "growth/renovation/prestiging_fade_in.h"
#include "journey/tutorial_controll.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/telemetry.h"
#include "tower/offline/idle_manager.h"

namespace {
constexpr int casualClockFrames = 10800;     // 3 minutes
constexpr int notificationFrames = 3600;     // 60 seconds
constexpr double casualClockStepMinutes = 3;
constexpr double holderDepth = -500, desktopHolderDepth = -400;
constexpr double frameRate = 60;
}  // namespace

Controller& Co() {
  Controller* c = rt::world().first<Controller>();
  if (!c) {
    std::fputs("no state holder in the running world\n", stderr);
    std::abort();
  }
  return *c;
}

Controller::Controller() {
  GeneralFields::describe(table_);
  TowerFields::describe(table_);
  GrowthFields::describe(table_);
  InventoryFields::describe(table_);
  ShopFields::describe(table_);
  AttackFields::describe(table_);
  JourneyFields::describe(table_);
}

bool Controller::isDesktop() const {
  const int os = rt::world().platform().osKind;
  return os == rt::osWindows || os == rt::osMacOS;
}

void Controller::runDefaults(Routine r) { applyDefaults(table_, r, rt::world().platform().clock->now()); }

void Controller::onCreate() {
  depth = holderDepth;
  runDefaults(Routine::deviceSwitches);
  // scr_createTower comes first: it sets the bounds the later routines work in.
  for (int r = 0; r < defaultsRoutineCount; ++r) runDefaults(static_cast<Routine>(r));
  rt::world().draw().setHalign(rt::HAlign::center);
  if (isDesktop()) {
    depth = desktopHolderDepth;
    Aud = 0;
    TestMode = VideoTesting = AnalTesting = 1;
    CompletedFirstTutorial = 1;
  }
  runDefaults(Routine::holderFields);
  scr_gameStart();
  arm(sendFirstEntryTelemetry, 2);
  arm(rescheduleClosedNotifications, 5);
  arm(tickCasualClock, 1);
  arm(autoSave, autoSaveFrames);
}

void Controller::onTimer(int slot) {
  switch (slot) {
    case restartSceneForPrestige: rt::world().restartScene(); break;
    case rescheduleClosedNotifications: rescheduleNotifications(); break;
    case sendFirstEntryTelemetry: reportFirstEntry(); break;
    case tickCasualClock: stepCasualClock(); break;
    case autoSave:
      saveIfChanged();
      arm(autoSave, autoSaveFrames);
      break;
    case saveNextFrame: saveIfChanged(); break;
    default: break;
  }
}

void Controller::reportFirstEntry() {
  if (FirstEntered == 0) {
    FirstEntered = 1;
    scr_fireStoreSend("Time Spend", "0 (Just Entered)");
    scr_fireStoreSend("Total Gems Gained", TotalGemsGained);
    scr_fireStoreSend("Total Floors", curFloors[1] + 1);
  }
  Saving();
  scr_boostingBoothSave();
}

void Controller::stepCasualClock() {
  CasualClockMins += casualClockStepMinutes;
  if (CasualClockMins >= 60) {
    CasualClockMins = 0;
    CasualClockHours += 1;
    if (CasualClockHours >= 24) {
      CasualClockHours = 0;
      CasualClockDays += 1;
    }
  }
  TotalTime = "(" + telemetryText(CasualClockDays) + "d " + telemetryText(CasualClockHours) + "h " +
              telemetryText(CasualClockMins) + "m)";
  writeKeysNow({CasualClockMins, CasualClockHours, CasualClockDays});
  scr_timePath();
  arm(tickCasualClock, casualClockFrames);
}

void Controller::rescheduleNotifications() {
  if (rt::world().platform().osKind != rt::osAndroid) return;
  scr_Notifications();
  arm(rescheduleClosedNotifications, notificationFrames);
}

void Controller::advancePrestigeRestart() {
  // 2 is tested before 1, so one call advances one step.
  if (JustPrestiged == 2) {
    rt::world().create<PrestigingFadeIn>(0, 0, 0);
    JustPrestiged = 0;
  }
  if (JustPrestiged == 1) {
    JustPrestiged = 2;
    arm(restartSceneForPrestige, 2);
  }
}

void Controller::handleSceneStart() {
  rt::World& w = rt::world();
  w.setFrameRate(frameRate + (w.platform().osKind == rt::osWindows ? TestVar11 : 0));
  advancePrestigeRestart();
  if (w.sceneName() == "Play") {
    if (IdleManagerHold == 1 && AttackIdleDisable == 0 && IdlePrestigeBlock == 0) {
      // The hold stays, and stays saved, until the report has paid it in: a close or a
      // restart before then brings the report again.
      auto* report = w.create<IdleManager>(0, 0, 0);
      report->DisableGlobalTimers = DisableGlobalTimers;
      report->TotalSecsGone = TotalSecsGoneHold;
      report->paysTheHold = true;
      report->arm(IdleManager::beginIdleReport, 2);
      DisableGlobalTimers = 0;
    } else if (IdleManagerHold == 1) {
      // A report blocked by a battle waits for the next start of Play.
      AttackIdleDisable = 0;
    }
    if (StarFXCarry >= 1) {
      StarFXCarryDrawBugFix = StarFXCarry;
      w.create<PvPStarStoreManager>(0, 0, 0)->TotalStarsToThrow = StarFXCarry;
      StarFXCarry = 0;
    }
  }
  IdlePrestigeBlock = 0;
  w.forEach<TutorialControll>([&](TutorialControll& t) {
    if (AttackIdleDisable == 0) t.checkPendingTutorials();
  });
}
