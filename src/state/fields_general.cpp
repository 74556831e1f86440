// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "state/fields_general.h"

#include "state/time_away.h"

namespace {
// Enters the general members in the field table: user id, tower skins, clocks, the offline report,
// developer switches and the holder's transient values. The current routine() covers the fields
// that follow it, and by() lifts single fields out of it, so one save group can be set at several
// steps of the start. The table stores the members' addresses, so this object must stay in place
// while the table is used.
constexpr double towerSkins = 14;  // six normal skins, then eight event skins
}  // namespace

void GeneralFields::describe(FieldTable& t) {
  using enum Family;
  using R = Routine;

  t.routine(R::scr_createIMPORTANT);
  t.add(important, scalars(), {
      text("UserID", UserID, "").by(R::gameStart),
      num("ManagerOn", ManagerOn, 0),
      num("RatedGame", RatedGame, 0),
  });
  // The three ranges are for defaults, writing and reading. Hotels 0 to 5 get skin 1 and are read
  // back, but only TowerSkin1 is written. A loaded skin of 20 becomes 14.
  t.add(important, hotels(allHotels, currentHotel, allHotels), {num("TowerSkin", TowerSkin, 1).within(1, towerSkins)});
  t.add(important, scalars(), {
      num("CasualClockMins", CasualClockMins, 0),
      num("CasualClockHours", CasualClockHours, 0),
      num("CasualClockDays", CasualClockDays, 0),
      num("FirstEntered", FirstEntered, 0),
      num("ShowTopUI", ShowTopUI, 0),
  });
  // This group mixes four routines: AdCombo and the IdleMoney pair keep scr_createIMPORTANT, the
  // others name their own. Moving a field within the group changes its place in the save order,
  // not when it is set.
  t.add(direct, scalars(), {
      num("canSetUserID", canSetUserID, 1).by(R::gameStart),
      num("Aud", Aud, 1).by(R::deviceSwitches),
      num("AnalTesting", AnalTesting, 0).by(R::deviceSwitches),
      num("AdCombo", AdCombo, 0),
      num("IdleMoney", IdleMoney, 0),
      num("IdleMoneyMonada", IdleMoneyMonada, 0),
      // The offline report held for a later start of Play, kept so that a close loses none of it.
      num("IdleManagerHold", IdleManagerHold, 0).by(R::holderFields),
      num("TotalSecsGoneHold", TotalSecsGoneHold, 0).within(0, timeAwayCeiling).by(R::holderFields),
  });
  // by(R::none) is needed for APKVersion, since without it add() would give it the current
  // routine.
  t.add(notSaved, scalars(), {
      num("CanRestart", CanRestart, 1),
      text("TotalTime", TotalTime, ""),
      text("APKVersion", APKVersion).by(R::none),
  });

  t.routine(R::deviceSwitches);
  t.add(notSaved, scalars(), {
      num("TestMode", TestMode, 0),
      num("VideoTesting", VideoTesting, 0),
      num("DeveloperMode", DeveloperMode, 0),
      num("DrawMode", DrawMode, 0),
      num("VisibleAds", VisibleAds, 1),
      num("SuperCurrency", SuperCurrency, 1),
      num("canLoad", canLoad, 0),
  });

  t.routine(R::holderFields);
  // The same routine also sets the two Hold fields entered above, which are saved, while these
  // start afresh in each run.
  t.add(notSaved, scalars(), {
      num("TheNotchY", TheNotchY, 37),
      num("IdlePrestigeBlock", IdlePrestigeBlock, 0),
      num("AttackIdleDisable", AttackIdleDisable, 0),
      num("TestVar1", TestVar1, 0),
      num("TestVar2", TestVar2, 0),
      num("TestVar3", TestVar3, 0),
      num("TestVar4", TestVar4, 0),
      num("TestVar5", TestVar5, 0),
      num("TestVar6", TestVar6, 0),
      num("TestVar7", TestVar7, 0),
      num("TestVar8", TestVar8, 0),
      num("TestVar9", TestVar9, 0),
      num("TestVar10", TestVar10, 0),
      num("TestVar11", TestVar11, 0),
      num("StarFXCarry", StarFXCarry, 0),
      num("StarFXCarryDrawBugFix", StarFXCarryDrawBugFix, 0),
      num("MultiSale", MultiSale, 1),
      num("Extra5BonusCoins", Extra5BonusCoins, 1),
      num("ExtraCustomersBonus", ExtraCustomersBonus, 1),
      num("ExtraServeBonus", ExtraServeBonus, 1),
      num("Extra5BonusCoinsMins", Extra5BonusCoinsMins, 1),
      num("Extra5BonusCoinsSecs", Extra5BonusCoinsSecs, 59),
      num("ExtraCustomersBonusMins", ExtraCustomersBonusMins, 1),
      num("ExtraCustomersBonusSecs", ExtraCustomersBonusSecs, 59),
      num("ExtraServeBonusMins", ExtraServeBonusMins, 1),
      num("ExtraServeBonusSecs", ExtraServeBonusSecs, 59),
      num("DisableGlobalTimers", DisableGlobalTimers, 0),
      num("JustPrestiged", JustPrestiged, 0),
  });

  // Fields under none must carry no default, or problems() reports them.
  t.routine(R::none);
  t.add(notSaved, scalars(), {
      num("GreenPoints", GreenPoints),
      num("ExtraQuestsCurBar", ExtraQuestsCurBar),
  });
  // Element 0 is left out of the walk, and the owner's code sets the values.
  t.add(notSaved, each(1, 7), {num("EventSkinUnlocked", EventSkinUnlocked)});
}
