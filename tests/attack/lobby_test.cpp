// The attack lobby: the button that opens it once attack mode is revealed, the player's rank
// with its badge and crown bar, the search for an opponent and the departure, and the
// electricity refill for gems.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../tower/panel_game.h"
#include "../tower/tower_game.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/lobby/lobby_buttons.h"
#include "harness/drawn_boxes.h"
#include "harness/outlined_caption.h"
#include "journey/tutorials/attack_tutorial.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "runtime/draw/sprite_bank.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "state/controller.h"
#include "state/state_test_support.h"

namespace {

// Attack mode revealed and its tutorial battle behind the player.
void attackOpen(Controller& c) {
  // This flag alone does not open the lobby: ALockedButtonOpensNothing sets only this one, and its
  // tap has no effect.
  c.CompletedFirstTutorial = 1;
  c.AttackLocked = 0;
  c.AttackIsUnlocked = 3;
  // With the tutorial battle pending, the find button would skip the timed search that most of
  // these tests are about.
  c.TutorialAttack = 0;
  c.ElectricityFeelShow = 1;
}

// Every lobby test goes through this fixture. open() starts the game from a prepared state, taps
// the attack button and waits for the panel to come to rest. The small finders look their object
// up again on each call and give null when it is absent, so they stay usable after the panel or a
// button has gone.
class Lobby : public ::testing::Test {
 protected:
  Lobby() : t(rt::osAndroid) {}
  // The play screen built from the state, then the lobby opened by a tap and landed.
  AttackModeTem& open(const std::function<void(Controller&)>& setup = {}) {
    // The common state is written first, so a test's setup can override any part of it.
    t.start([&](Controller& c) {
      attackOpen(c);
      if (setup) setup(c);
    });
    t.g.step(5);
    t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
    // EXPECT is used because ASSERT works only in functions returning void, and this one returns
    // the lobby.
    EXPECT_NE(lobby(), nullptr);
    EXPECT_TRUE(t.stepUntil([&] { return lobby() && lobby()->Phase == temParent::atRest; }, 120));
    t.g.step(3);  // its buttons show
    return *lobby();
  }
  AttackModeTem* lobby() { return t.g.world().first<AttackModeTem>(); }
  FinalAttackButton* find() { return t.g.world().first<FinalAttackButton>(); }
  FillElectricityButton* refill() { return t.g.world().first<FillElectricityButton>(); }
  // Needs the find button to exist, so it is called only after the lobby has landed.
  void tapFind() { t.g.tap(find()->x, find()->y); }

  TowerGame t;
};

TEST_F(Lobby, ATapOnTheButtonOpensOneLobbyAndHoldsThePlayScreen) {
  AttackModeTem& l = open();
  EXPECT_EQ(t.g.world().count<AttackModeTem>(), 1);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_EQ(l.State, Focus::Wait);
  EXPECT_EQ(l.y, AttackModeTem::restY);
  ASSERT_NE(find(), nullptr);
  EXPECT_EQ(find()->x, FinalAttackButton::alone);
  EXPECT_EQ(refill(), nullptr) << "full electricity and no battles: no refill";
  // A second tap on the same spot while the lobby is up must not stack another one.
  t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  EXPECT_EQ(t.g.world().count<AttackModeTem>(), 1);

  // The panel goes away some frames after this call, so from here on it is looked up through
  // lobby() and l is not used again.
  l.closePanel();
  EXPECT_TRUE(t.stepUntil([&] { return lobby() == nullptr; }, 120));
  EXPECT_EQ(t.screen().State, Focus::Wait);
  EXPECT_EQ(find(), nullptr);
}

TEST_F(Lobby, ALockedButtonOpensNothing) {
  // Started directly and not through open(), which would unlock the button.
  t.start([](Controller& c) { c.CompletedFirstTutorial = 1; });
  t.g.step(5);
  t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  t.g.step();
  EXPECT_EQ(lobby(), nullptr);
}

// crowns is the player's total, bar the expected horizontal scale of the green crown bar, and an
// empty text means that no rank name is shown.
struct RankCase {
  const char* name;
  double rank, crowns;
  const char* text;
  int colour, badge;
  double bar;
};
void PrintTo(const RankCase& k, std::ostream* os) { *os << k.name; }

class LobbyRank : public Lobby, public ::testing::WithParamInterface<RankCase> {};

TEST_P(LobbyRank, ShowsTheRankNameInItsColourTheBadgeAndTheCrownBar) {
  const RankCase& k = GetParam();
  AttackModeTem& l = open([&](Controller& c) {
    c.myCrownsRank = k.rank;
    c.myActualCrowns = k.crowns;
    // myCrowns holds only the crowns gained within the current rank: 630 at rank 7 leaves 630 -
    // 600 = 30, and the bar is then scaled 3.9 x 30 = 117.
    c.myCrowns = k.crowns - 100 * (k.rank - 1);
  });
  EXPECT_EQ(l.RankText, k.text);
  EXPECT_EQ(l.RankTextColor, k.colour);
  EXPECT_EQ(l.myRankSpr, k.badge);
  t.g.step();
  const rt::RecordingCanvas& cv = t.g.canvas();
  bool badge = false, bar = false, text = false;
  for (const auto& s : cv.sprites) {
    if (s.spr == k.badge) badge = true;
    if (s.spr == spr_crownBarGreen) {
      bar = true;
      EXPECT_DOUBLE_EQ(s.xs, k.bar);
      EXPECT_EQ(s.x, 170);
    }
  }
  for (const auto& s : cv.texts)
    if (s.text == k.text && s.colour == k.colour) text = true;
  EXPECT_TRUE(badge);
  // With no crowns inside the rank the bar must not be drawn at all, rather than drawn at zero
  // width.
  EXPECT_EQ(bar, k.bar > 0);
  // A rank without a name has no text to find, so its absence is accepted.
  EXPECT_TRUE(text || std::string(k.text).empty());
  if (!std::string(k.text).empty()) {
    EXPECT_GE(outlineContrast(cv, k.text), 4.5) << "read on its outline";
  }
}

// Rank 31 lies past the named ranks: the name is empty and the badge falls back to the first, yet
// the bar still shows 3010 - 3000 = 10 crowns. 100 crowns at rank 2 leave 0, the case without a
// bar.
INSTANTIATE_TEST_SUITE_P(
    Lobby, LobbyRank,
    testing::Values(RankCase{"bronzeI", 1, 40, "Bronze I", 4235519, spr_crownBadge1, 3.9 * 40},
                    RankCase{"silverII", 7, 630, "Silver II", 12632256, spr_crownBadge7, 3.9 * 30},
                    RankCase{"goldIV", 15, 1475, "Gold IV", 65535, spr_crownBadge15, 3.9 * 75},
                    RankCase{"platinumIII", 20, 1960, "Platinum III", 16755290, spr_crownBadge20, 3.9 * 60},
                    RankCase{"diamondVI", 29, 2899, "Diamond VI", 16776960, spr_crownBadge29, 3.9 * 99},
                    RankCase{"pastDiamondVI", 31, 3010, "", 16777215, spr_crownBadge1, 3.9 * 10},
                    RankCase{"emptyRank", 2, 100, "Bronze II", 4235519, spr_crownBadge2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lobby, TheSearchEndsWithinOneHundredToOneHundredFiftyFramesInTheOpponentsHotel) {
  open();
  // Taken before the tap, so the frames the tap itself uses are counted in the wait.
  const long tap = t.g.world().frame();
  tapFind();
  EXPECT_EQ(lobby()->State, Focus::Busy);
  EXPECT_EQ(lobby()->WaitingForPlayers, 1);
  EXPECT_EQ(find()->sprite_index, spr_findEnemyCancelButton);
  // The limit is above the longest search, so one that runs slightly late fails on the count below
  // and not here.
  ASSERT_TRUE(t.g.stepUntilScene("EnemyHotel", 200));
  const long took = t.g.world().frame() - tap;
  EXPECT_GE(took, 100);
  EXPECT_LE(took, 152);  // the scene changes at the end of the frame the search ends
}

TEST_F(Lobby, ACancelStopsTheSearchAndALaterTapStartsANewOne) {
  open();
  tapFind();
  // Stops 40 frames short of the shortest search, so the next tap surely meets one that is still
  // running.
  t.g.step(FinalAttackButton::minSearch - 40);
  // The same button cancels while a search is on.
  tapFind();
  EXPECT_EQ(lobby()->State, Focus::Wait);
  EXPECT_EQ(lobby()->WaitingForPlayers, 0);
  EXPECT_EQ(find()->sprite_index, spr_findEnemyButton);
  // Waits as long as the longest search could last; had the cancelled one still been running, it
  // would have left for the opponent by now.
  t.g.step(FinalAttackButton::maxSearch);
  EXPECT_NE(lobby(), nullptr) << "no departure after a cancel";
  tapFind();
  EXPECT_EQ(lobby()->WaitingForPlayers, 1);
}

TEST_F(Lobby, TooLittleElectricityOrNoNetworkStartsNoSearch) {
  // One below the 25 that proves enough at the end of this test.
  open([](Controller& c) { c.ElectricPower = 24; });
  tapFind();
  EXPECT_EQ(lobby()->WaitingForPlayers, 0);
  EXPECT_EQ(t.g.world().count<NotEnoughGemsElectricity>(), 1);

  // With enough electricity, the missing network is the only thing left to stop the search.
  Co().ElectricPower = 25;
  t.g.device().online = false;
  // Lets the game take note of the network change before the tap.
  t.g.step(2);
  tapFind();
  EXPECT_EQ(lobby()->WaitingForPlayers, 0);
  EXPECT_EQ(t.g.world().count<ConnectionErrorUI>(), 1);
  t.g.device().online = true;
  t.g.step(2);
  tapFind();
  EXPECT_EQ(lobby()->WaitingForPlayers, 1);
}

TEST_F(Lobby, TheTutorialBattleGoesStraightToTheOpponent) {
  open([](Controller& c) {
    // Overrides the state from attackOpen: the tutorial battle is still ahead, and the tap on the
    // find button moves AttackIsUnlocked from 2 to 3.
    c.TutorialAttack = 1;
    c.AttackIsUnlocked = 2;
  });
  EXPECT_EQ(t.g.world().count<GeneralArrow>(), 2) << "the attack button's and the find button's";
  tapFind();
  EXPECT_EQ(Co().AttackIsUnlocked, 3);
  // Two frames are allowed here, against at least a hundred for an ordinary search.
  EXPECT_TRUE(t.g.stepUntilScene("EnemyHotel", 2));
}

TEST_F(Lobby, TheRefillBuysTheMissingElectricityWithGems) {
  open([](Controller& c) {
    // Battles played and electricity missing bring the refill button out; with neither, the first
    // lobby test finds none.
    c.TotalBattlesPlayed = 2;
    c.ElectricPower = 0;
    c.ElectricLimit = 100;
    c.Diamonds = 500;
  });
  ASSERT_NE(refill(), nullptr);
  EXPECT_EQ(find()->x, FinalAttackButton::besideRefill);
  // The price is read only after this many frames, when the button has worked it out.
  t.g.step(FillElectricityButton::firstPriceFrames);
  EXPECT_EQ(refill()->GemPrice, 67);
  t.g.tap(refill()->x, refill()->y);
  EXPECT_EQ(Co().ElectricPower, 100);
  // 500 gems less the price of 67.
  EXPECT_EQ(Co().Diamonds, 433);
  EXPECT_EQ(refill(), nullptr);
  EXPECT_EQ(find()->x, FinalAttackButton::alone);
  // Read from the save file with no further frame, so the purchase must already be written when
  // the tap returns.
  EXPECT_EQ(fileEntries(t.g.saveFileText())["Diamonds"], "433");
  EXPECT_EQ(fileEntries(t.g.saveFileText())["ElectricPower"], "100");
}

// The close, refill and find buttons stand inside the panel's sheet and clear of each
// other.
TEST_F(Lobby, ItsButtonsLieWithinThePanelAndApart) {
  open([](Controller& c) {
    c.TotalBattlesPlayed = 2;
    c.ElectricPower = 0;
  });
  ASSERT_NE(refill(), nullptr);
  t.g.step(10);
  const rt::RecordingCanvas& frame = t.g.canvas();
  const std::vector<rt::Box> sheet = drawnBoxes(frame, spr_attackModeTem);
  // Exactly one sheet must be drawn before sheet[0] is used as the frame for the buttons.
  ASSERT_EQ(sheet.size(), 1u);
  std::vector<rt::Box> buttons;
  // This order fixes the indices used below: 0 is the close button, 1 the refill and 2 the find
  // button.
  for (int spr : {spr_closeButton, spr_fillElectricityButton, spr_findEnemyButton}) {
    const std::vector<rt::Box> drawn = drawnBoxes(frame, spr);
    ASSERT_EQ(drawn.size(), 1u) << rt::sprites().info(spr).name;
    EXPECT_TRUE(liesWithin(drawn[0], sheet[0])) << rt::sprites().info(spr).name << " straddles the edge";
    buttons.push_back(drawn[0]);
  }
  EXPECT_FALSE(overlap(buttons[1], buttons[2])) << "the refill and find buttons overlap";
}

TEST_F(Lobby, TooFewGemsOpenTheInstantShopWhichGivesTheFocusBack) {
  open([](Controller& c) {
    c.TotalBattlesPlayed = 2;
    c.ElectricPower = 10;
    c.Diamonds = 5;
  });
  t.g.tap(refill()->x, refill()->y);
  InstantShopTem* shop = t.g.world().first<InstantShopTem>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->placeID, InstantShopPlace::attackLobby);
  EXPECT_EQ(lobby()->State, Focus::Busy);
  // Neither amount may change: the tap that opens the shop buys nothing.
  EXPECT_EQ(Co().ElectricPower, 10);
  EXPECT_EQ(Co().Diamonds, 5);
  t.g.step(5);
  shop->closePanel();
  // One frame short of the delay the lobby must still be held; two frames later it must be free.
  // This pins the hand-back to the end of the delay, with a frame to spare.
  t.g.step(InstantShopTem::handBackFrames - 1);
  EXPECT_EQ(lobby()->State, Focus::Busy);
  t.g.step(2);
  EXPECT_EQ(lobby()->State, Focus::Wait);
  EXPECT_EQ(t.screen().State, Focus::Busy) << "the lobby still holds the play screen";
}

TEST(RefillPrice, WholeGemsForTheMissingElectricity) {
  EXPECT_EQ(refillGemPrice(0, 100), 67);
  EXPECT_EQ(refillGemPrice(99, 100), 1);
  // Even 0.4 of missing electricity costs a whole gem, so a partial amount is never rounded down
  // to free.
  EXPECT_EQ(refillGemPrice(99.6, 100), 1);
}

// Fifty levels bought on a hotel of two floors earn attack mode; the next hand-back reveals
// it, and the button then opens the lobby.
TEST(AttackUnlock, FiftyLevelsBoughtUnlockTheButtonWithItsReveal) {
  PanelGame p([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    TowerGame::openFloors(c, 1);
  });
  p.open();
  // Stops one short, so the checks on either side of the next tap place the threshold at exactly
  // fifty.
  p.tapLevelTimes(49);
  EXPECT_EQ(p.c().AttackIsUnlocked, 0);
  p.tapLevelTimes(1);
  EXPECT_EQ(p.c().AttackIsUnlocked, 1);
  AttackModeButton* button = p.first<AttackModeButton>();
  // Earned but not yet revealed: the locked picture stays until the panel has closed.
  EXPECT_EQ(button->sprite_index, spr_attackMainButtonLocked);

  // Closing the panel gives the screen back, which sets off the reveal and moves AttackIsUnlocked
  // from 1 to 2.
  p.panel()->closePanel();
  ASSERT_TRUE(p.t.stepUntil([&] { return p.c().AttackLocked == 0; }, 200));
  EXPECT_EQ(p.c().AttackIsUnlocked, 2);
  EXPECT_EQ(button->sprite_index, spr_attackMainButton);
  EXPECT_TRUE(p.t.g.world().find(button->tutorialArrow));
  // Its tutorial holds the screen; the button alone acts.
  ASSERT_TRUE(p.t.stepUntil([&] { return p.first<AttackTutorial>(); }, 200));
  EXPECT_EQ(p.t.screen().State, Focus::Busy);
  p.t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  EXPECT_EQ(p.t.g.world().count<AttackModeTem>(), 1);
}

}  // namespace

// The player's name sits under the lobby's title strip, not across its lower edge, and
// above the rank badge.
TEST_F(Lobby, ThePlayersNameStaysBelowTheTitleStrip) {
  AttackModeTem& l = open([](Controller& c) { c.myName = "Lobby Tester"; });
  const rt::SpriteInfo& sheet = rt::sprites().info(spr_attackModeTem);
  // The sprite is placed by its origin, so its top edge is the panel's y less the origin's offset.
  const double sheetTop = l.y - sheet.yorig;
  constexpr double stripBottom = 64;  // the strip's height and the sheet's rim
  bool drawn = false;
  for (const auto& s : t.g.canvas().texts) {
    if (s.text != "Lobby Tester") continue;
    drawn = true;
    EXPECT_GE(s.y, sheetTop + stripBottom) << "the name runs over the title strip's edge";
  }
  // Without this, a name that was never drawn would pass the loop unnoticed.
  EXPECT_TRUE(drawn);
}
