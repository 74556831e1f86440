// Every big panel sheet carries its name on its title strip: each panel opened as a player
// opens it, and the sheets of the frame it stands in looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../journey/tutorial_steps.h"
#include "../tower/tower_game.h"
#include "attack/electric/electric_icon.h"
#include "attack/lobby/attack_mode_button.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "presentation/bottom_icons.h"
#include "presentation/painted/looks.h"
#include "runtime/draw/sprite_bank.h"
#include "shop/chests/shop_chest_cards.h"
#include "shop/window/shop_buttons.h"
#include "shop/window/shop_tab.h"
#include "state/controller.h"

namespace {

// One row of the table: the test runs open on a fresh game, then looks for title among the sheets
// drawn.
struct TitledPanel {
  const char* name;
  const char* title;
  std::function<void(TowerGame&)> open;  // from the play screen, with taps; the panel stands
};

// Lets the test framework print a failing row by its name; without it the struct would be dumped
// as raw bytes.
std::ostream& operator<<(std::ostream& o, const TitledPanel& p) { return o << p.name; }

template <class T>
void tapInstance(TowerGame& t) {
  // Takes the first T in the world. The assertion returns from this helper alone, so after a miss
  // the caller carries on without the tap and the title check fails as well.
  T* i = t.g.world().first<T>();
  ASSERT_NE(i, nullptr);
  t.g.tap(i->x, i->y);
}

void playing(TowerGame& t, const std::function<void(Controller&)>& setup) {
  // setup runs after the tutorial flag is set, so a row can override that flag too.
  t.start([&](Controller& c) {
    c.CompletedFirstTutorial = 1;
    setup(c);
  });
  t.g.step(60);  // the bottom bar and the left-side icons stand
}

// Shared by the rows that need the attack mode open. A row that wants another value must set it
// after this call, as FirstBattleLobby does with TutorialAttack.
void attackOpen(Controller& c) {
  c.AttackLocked = 0;
  c.AttackIsUnlocked = 3;
  c.TutorialAttack = 0;
  c.ElectricityFeelShow = 1;
}

const TitledPanel panels[] = {
    {"AttackLobby", "ATTACK",
     [](TowerGame& t) {
       playing(t, attackOpen);
       // Taps go to the screen positions the game's own constants give, so a moved button does not
       // break the row.
       t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
       t.g.step(40);
     }},
    {"FirstBattleLobby", "ATTACK",
     [](TowerGame& t) {
       playing(t, [](Controller& c) {
         attackOpen(c);
         c.TutorialAttack = 1;
       });
       t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
       t.g.step(40);
     }},
    {"NamePanel", "YOUR NAME",
     [](TowerGame& t) {
       playing(t, [](Controller& c) {
         c.FirstLightningTutorial = 0;
         c.ElectricAttackTutorialVar = 1;
       });
       // The two tutorials are read in this order before the name panel is expected; a failed one
       // is reported, but the row still runs on to the title check.
       EXPECT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial>(t.g));
       EXPECT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial2>(t.g));
       t.g.step(40);
     }},
    {"Achievements", "ACHIEVEMENTS",
     [](TowerGame& t) {
       playing(t, [](Controller&) {});
       t.g.tap(bottomIconPlace(BottomIcon::achievements).x, BottomIcons::iconY);
       t.g.step(10);
     }},
    {"ElectricityUpgrades", "POWER UPGRADES",
     [](TowerGame& t) {
       playing(t, [](Controller& c) {
         attackOpen(c);
         c.TotalBattlesPlayed = 7;
         c.ElectricUpgradesLock = 2;
       });
       t.g.tap(ElectricIcon::placeX, ElectricIcon::placeY);
       t.g.step(40);
     }},
    {"HotelSkins", "HOTEL SKINS",
     [](TowerGame& t) {
       playing(t, [](Controller& c) { c.UnlockInventory = 1; });
       t.g.tap(bottomIconPlace(BottomIcon::booth).x, BottomIcons::iconY);
       t.g.step(40);
       t.g.tap(370, 171);  // the skins tab
       t.g.step(20);
     }},
    {"GoldCreditCard", "GOLD CREDIT CARD",
     [](TowerGame& t) {
       playing(t, [](Controller& c) { c.GoldCreditCardUnlocked = 1; });
       tapInstance<GoldCreditCardMiniAd>(t);
       t.g.step(60);
     }},
    {"TreasureChestOffer", "CHEST OFFER",
     [](TowerGame& t) {
       playing(t, [](Controller& c) { c.ShopUnlocked = 1; });
       t.g.tap(boostersButton::homeX, boostersButton::homeY);
       t.g.step(3);
       t.g.tap(shopTabRow(ShopTab::chests)->buttonX, ShopTabRow::buttonY);
       t.g.step(10);
       // Several buy buttons can stand on the chests tab, so the card is picked by its idd. If
       // none has idd 3, nothing is tapped and the missing title fails the test.
       t.g.world().forEach<chestBuyButton>([&](chestBuyButton& b) {
         if (b.idd == 3) t.g.tap(b.x, b.y);
       });
       t.g.step(40);
     }},
};

class PanelTitles : public ::testing::TestWithParam<TitledPanel> {};

TEST_P(PanelTitles, TheOpenedPanelNamesItselfAndNoSheetShowsAnEmptyTitleStrip) {
  TowerGame t(rt::osAndroid);
  GetParam().open(t);
  std::vector<std::string> titles;
  // Looks at every sprite on the canvas, not just the opened panel's, so an untitled sheet
  // standing behind it fails the test too.
  for (const auto& s : t.g.canvas().sprites) {
    const rt::SpriteInfo& info = rt::sprites().info(s.spr);
    // Sheets with another look, or of a size that has no title strip, are passed over and need no
    // label.
    if (info.look != int(painted::Look::panel) || !painted::carriesTitleStrip(info.width, info.height))
      continue;
    EXPECT_FALSE(info.label.empty()) << info.name << " shows an empty title strip";
    titles.push_back(info.label);
  }
  // The whole label must equal the title: a label with an emblem name after '#' would not match.
  EXPECT_NE(std::find(titles.begin(), titles.end(), GetParam().title), titles.end())
      << "no sheet titled " << GetParam().title;
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores; titles with spaces would not do.
INSTANTIATE_TEST_SUITE_P(Panels, PanelTitles, ::testing::ValuesIn(panels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
