#pragma once
// The state holder: every persistent value of the game as a named field or array, the
// start-up and the save file. It lives for the whole run (placed persistent in the loader
// scene) and is reached everywhere as Co(). What the features add at its start-up, its
// scene starts and its keys comes from the director the game gives it.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "presentation/sound.h"
#include "runtime/core/instance.h"
#include "state/field_table.h"
#include "state/fields_attack.h"
#include "state/fields_general.h"
#include "state/fields_growth.h"
#include "state/fields_inventory.h"
#include "state/fields_journey.h"
#include "state/fields_shop.h"
#include "state/fields_tower.h"
#include "state/holder_director.h"
#include "state/reward_dates.h"

class SaveFile;

class Controller : public SoundSwitch,
                   public GeneralFields,
                   public TowerFields,
                   public GrowthFields,
                   public InventoryFields,
                   public ShopFields,
                   public AttackFields,
                   public JourneyFields {
 public:
  explicit Controller(std::unique_ptr<HolderDirector> director = nullptr);
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  enum Timer {
    restartSceneForPrestige = 0,
    rescheduleClosedNotifications = 1,  // floor building may arm it too
    sendFirstEntryTelemetry = 2,
    tickCasualClock = 3,
    autoSave = 4,       // saves what changed since the last full save
    saveNextFrame = 5,  // saveSoon's full save, once whatever runs now is done
  };
  static constexpr rt::TimerSlots timers =
      SoundSwitch::timers.with({restartSceneForPrestige, rescheduleClosedNotifications,
                                sendFirstEntryTelemetry, tickCasualClock, autoSave, saveNextFrame});
  void restartSceneForPrestigeIn(int frames) { arm(restartSceneForPrestige, frames); }
  void rescheduleClosedNotificationsIn(int frames) { arm(rescheduleClosedNotifications, frames); }
  static constexpr int autoSaveFrames = 600;

  void onCreate() override;  // switches, the defaults routines, then scr_gameStart
  void onTimer(int slot) override;
  void onSceneStart() override;       // the frame rate, then the director's scene start
  void onDraw(rt::Draw&) override {}  // draws nothing
  bool effectSoundsOn() const override { return Aud == 1; }
  // Handed to the director (the developer keys).
  void onKeyPress(int key) override;
  void onDialogReply(const rt::DialogReply& r) override;
  void onGlobalRightTap() override;

  // Money in and out: the pair changes and the change is counted, with the pair as it
  // left it; the play screen's money text pulls from that when the count has moved.
  void scr_addMoney(double value, double tier);
  void scr_payMoney(double value, double tier);
  // Gems out, counted as spent; the balance is not tested here.
  void scr_payGems(double n);
  struct MoneyChange {
    uint64_t count = 0;
    double value = 0, tier = 0;
  };
  const MoneyChange& lastMoneyChange() const { return moneyChange_; }

  // Start-up.
  void scr_gameStart();
  void scr_gameStartCanIGetUserID();
  void scr_gameStartLoginTimes();
  void scr_gameStartMusic();
  void stopMusicLoops();   // every music loop, whichever of them plays
  bool isDesktop() const;  // the Windows and macOS developer builds

  // Sets the fields of one defaults routine (or holder step) to their defaults.
  void runDefaults(Routine r);

  // The save file. Every writer opens and closes the file itself; the close hands the text
  // to the store's writer thread, and reads see it at once. A write that fails is heard of
  // at the next check (saveIfChanged): it is logged, the last good file stands, and the
  // whole file is written again. A writer returns false when the file was not open.
  bool Saving();  // families 1..33 with the direct keys
  // The same families and the boosters; a missing key keeps the field, and a count, index,
  // level or limit read is held to the range the field description gives it.
  void Loading();
  bool scr_boostingBoothSave();
  bool scr_prestigeSave();
  bool scr_buildingSave();
  // The daily-reward family with the web clock's dates, "NextRewardDate" first.
  bool scr_dailyRewardsSave(RewardDates& dates);
  void scr_dailyRewardsLoad(RewardDates& dates);
  // Single keys written by themselves, e.g. writeKeysNow({CasualClockMins, LastTimeVisited[1]}).
  bool writeKeysNow(std::initializer_list<FieldRef> fields);
  // The in-battle tutorial's key, the one the flag is read from.
  bool writeInAttackTutorial();
  // A full save when any value of the full save changed since the last one or a write
  // failed since the last check, and the booster family when it changed; run every
  // autoSaveFrames and when the host quits. False when a write had failed.
  bool saveIfChanged();
  // Waits until everything saved is on the disk: for a grant that a store takes back unless
  // it hears that the grant was kept. False when the write failed; the next check then
  // writes everything again.
  bool waitUntilSaved();
  // A full save at the start of the next frame, before any further input: for a grant made
  // inside a purchase that saves only when it is complete, or not before the finger lifts.
  void saveSoon();

  const FieldTable& fieldTable() const { return table_; }

 private:
  void stepCasualClock();
  void rescheduleNotifications();
  void reportFirstEntry();
  void bringWallClockStampsToUtc(SaveFile& f);
  void clampCorruptAmounts();
  void countMoneyChange();
  uint64_t stateHash(Family family) const;
  uint64_t fullSaveHash() const;

  FieldTable table_;
  uint64_t savedHash_ = 0, savedBoosterHash_ = 0;
  MoneyChange moneyChange_;
  std::unique_ptr<HolderDirector> director_;
};

// The one state holder of the running world.
Controller& Co();
