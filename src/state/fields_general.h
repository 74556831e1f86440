#pragma once
// The holder's own fields: the general values, the start-up (user id, version, play-time
// clock), the sound switch, the developer switches and the transient hand-over fields.
#include <string>

#include "state/field_table.h"

struct GeneralFields {
  // scr_createIMPORTANT (totalFloors and Diamonds are saved with the tower and the money)
  double RatedGame = 0;
  PerHotel TowerSkin{};
  double ManagerOn = 0;
  double AdCombo = 0;
  double IdleMoney = 0, IdleMoneyMonada = 0;
  double CanRestart = 0;
  double CasualClockMins = 0, CasualClockHours = 0, CasualClockDays = 0;
  std::string TotalTime;
  double FirstEntered = 0;
  double ShowTopUI = 0;

  // Start-up: the per-install user id, made on the first start; the version text.
  std::string UserID;
  double canSetUserID = 0;
  std::string APKVersion;

  // Sound switch for music and effects.
  double Aud = 0;

  // Developer switches: all off on a device.
  double TestMode = 0, VideoTesting = 0, AnalTesting = 0, DeveloperMode = 0, DrawMode = 0;
  double VisibleAds = 0, SuperCurrency = 0, canLoad = 0;
  double TestVar1 = 0, TestVar2 = 0, TestVar3 = 0, TestVar4 = 0, TestVar5 = 0, TestVar6 = 0, TestVar7 = 0,
         TestVar8 = 0, TestVar9 = 0, TestVar10 = 0, TestVar11 = 0;
  // Written only by developer keys.
  double GreenPoints = 0, ExtraQuestsCurBar = 0;
  Upto<7> EventSkinUnlocked{};

  // Set by the holder at creation; only the held offline report is saved.
  double TheNotchY = 0;
  double MultiSale = 0;
  double Extra5BonusCoins = 0, ExtraCustomersBonus = 0, ExtraServeBonus = 0;
  double Extra5BonusCoinsMins = 0, Extra5BonusCoinsSecs = 0, ExtraCustomersBonusMins = 0,
         ExtraCustomersBonusSecs = 0, ExtraServeBonusMins = 0, ExtraServeBonusSecs = 0;
  double IdleManagerHold = 0, TotalSecsGoneHold = 0, DisableGlobalTimers = 0;
  double AttackIdleDisable = 0, IdlePrestigeBlock = 0;
  double StarFXCarry = 0, StarFXCarryDrawBugFix = 0;
  double JustPrestiged = 0;

  void describe(FieldTable& t);
};
