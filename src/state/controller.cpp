/*
 * Starts the state holder and keeps it running on frame timers. Creation lays the defaults,
 * overrides some of them on desktop, runs scr_gameStart and only then arms the timers. Autosave,
 * the casual clock and the notifications repeat because their handlers arm them again. Scene
 * starts, keys, dialog replies and right taps pass to the director, which may be null.
 */
#include "state/controller.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/telemetry.h"

namespace {
constexpr int casualClockFrames = 10800;  // 3 minutes
constexpr int notificationFrames = 3600;  // 60 seconds
constexpr double casualClockStepMinutes = 3;
constexpr double holderDepth = -500, desktopHolderDepth = -400;
constexpr double frameRate = 60;
}  // namespace

// Ends the program when no holder exists, so callers can use the reference untested but must not
// call before the holder is in the world.
Controller& Co() {
  Controller* c = rt::world().first<Controller>();
  if (!c) {
    std::fputs("no state holder in the running world\n", stderr);
    std::abort();
  }
  return *c;
}

Controller::Controller(std::unique_ptr<HolderDirector> director) : director_(std::move(director)) {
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
  // Set after the defaults loop, so its routines can't put these values back.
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
  // The first tick comes one frame in, so a start counts 3 minutes at once.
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

// FirstEntered is raised before the save, which lets the three values go out on the first entry
// only; both saves run either way.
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

// Minutes carry into hours and hours into days: 23h 57m plus 3 becomes 0h 0m and one more day. The
// 3 minutes match the timer's 10800 frames only at 60 frames a second.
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
  // Returning before the timer is armed again ends the repeat on other systems.
  if (rt::world().platform().osKind != rt::osAndroid) return;
  scr_Notifications();
  arm(rescheduleClosedNotifications, notificationFrames);
}

void Controller::onSceneStart() {
  rt::World& w = rt::world();
  // TestVar11 also changes the pace of every frame timer: 60 gives 120 frames a second, and the
  // casual clock ticks after 90 seconds.
  w.setFrameRate(frameRate + (w.platform().osKind == rt::osWindows ? TestVar11 : 0));
  if (director_) director_->startScene(*this);
}

void Controller::onKeyPress(int key) {
  if (director_) director_->onKeyPress(*this, key);
}

void Controller::onDialogReply(const rt::DialogReply& r) {
  if (director_) director_->onDialogReply(*this, r);
}

void Controller::onGlobalRightTap() {
  if (director_) director_->onGlobalRightTap(*this);
}
