// Raids while away, played the way a player meets them: a saved game with battles behind
// it, closed, opened again hours later, the time service answering. The raids panel opens
// once the offline report is collected, and what it shows stays saved until its OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attack/raids/got_attacked_tem.h"
#include "attack/web_attack_game.h"
#include "harness/reopened_game.h"
#include "presentation/x_button2.h"
#include "state/controller.h"
#include "tower/offline/idle_manager.h"

namespace {

// The device clock starts at 12:00 UTC; the service answers in Chicago's time, six hours
// behind. The last answer of the visit before was at 06:00 Chicago.
constexpr double thirteenHours = 13 * 3600;
constexpr const char* atReturn = "2026-12-27 19:00:30";

void withTimeService(GameHarness& g) {
  g.platform().settings.timeServiceAddress = address;
  g.platform().settings.timeServiceKey = key;
}

struct ShownRow {
  std::string name;
  bool defended;
  int stars, crowns;
  double money, moneyTier;
  bool operator==(const ShownRow&) const = default;
};

std::vector<ShownRow> shownRows(GameHarness& g) {
  std::vector<ShownRow> rows(shownRaids);
  int visible = 0;
  g.world().forEach<GotAttackedPlate>([&](GotAttackedPlate& r) {
    if (!r.visible || r.idd < 1 || r.idd > shownRaids) return;
    const RaidOutcome& o = r.raid;
    rows[r.idd - 1] = {o.name, o.defended, o.stars, o.crowns, o.money.value, o.money.tier};
    ++visible;
  });
  rows.resize(visible);
  return rows;
}

bool panelShowsRows(GameHarness& g) { return shownRows(g).size() == size_t(shownRaids); }

// Taps the offline report's close button once it is there, which collects the earnings.
bool collectOfflineReport(GameHarness& g) {
  X_Button2* close = nullptr;
  if (!g.stepUntil(
          [&] {
            const IdleManager* report = g.world().first<IdleManager>();
            close = report ? g.world().find<X_Button2>(report->myXButton) : nullptr;
            return close && close->visible;
          },
          300))
    return false;
  g.step(5);
  g.tap(close->x, close->y);
  return g.stepUntil([&] { return !g.world().first<IdleManager>(); }, 300);
}

enum class Answer { atTheFirstFrame, withTheOfflineReport };

struct ReturnCase {
  const char* name;
  Answer when;
};

class RaidsOnReturn : public ReopenedGame, public testing::WithParamInterface<ReturnCase> {
 protected:
  // Two battles played, the tutorial done, crowns with room both ways, 5 million in cash.
  void leaveTheGame() {
    open(0, withTimeService);
    Controller& c = Co();
    c.CompletedFirstTutorial = 1;
    c.TotalBattlesPlayed = 2;
    c.myCrownsRank = 5;
    c.myCrowns = 50;
    c.myActualCrowns = 450;
    c.Money = 5;
    c.MoneyMonada = 1;
    c.TotalSaveDate = at(2026, 12, 27, 6, 0, 0);
    c.Saving();
  }
  void answer(const char* formatted) { game->answerWeb(0, reply(formatted)); }

  // Comes back thirteen hours later and collects the offline report; the raids panel
  // follows with its three rows.
  void comeBack(Answer when) {
    open(thirteenHours, withTimeService);
    if (when == Answer::atTheFirstFrame) answer(atReturn);
    if (when == Answer::withTheOfflineReport) {
      ASSERT_TRUE(game->stepUntil([&] { return game->world().first<IdleManager>() != nullptr; }, 200));
      answer(atReturn);
    }
    ASSERT_TRUE(collectOfflineReport(*game));
    ASSERT_TRUE(game->stepUntil([&] { return panelShowsRows(*game); }, 400))
        << "the raids panel never showed";
  }
};

TEST_P(RaidsOnReturn, ThePanelOpensOnceTheOfflineReportIsCollected) {
  leaveTheGame();
  comeBack(GetParam().when);
  EXPECT_NE(Co().myActualCrowns, 450);
  EXPECT_EQ(saved(*game, "myActualCrowns"), Co().myActualCrowns);
  EXPECT_EQ(saved(*game, "TotalSaveDate"), at(2026, 12, 27, 19, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Raids, RaidsOnReturn,
    testing::Values(ReturnCase{"AnswerAtTheFirstFrame", Answer::atTheFirstFrame},
                    ReturnCase{"AnswerWithTheOfflineReport", Answer::withTheOfflineReport}),
    [](const testing::TestParamInfo<ReturnCase>& i) { return std::string(i.param.name); });

class RaidsPanelKept : public RaidsOnReturn {};

// Closed while the panel shows, the game shows the same rows at its next start and takes
// nothing again; once OK is tapped it shows them no more.
TEST_F(RaidsPanelKept, UntilItsOkIsTapped) {
  leaveTheGame();
  comeBack(Answer::withTheOfflineReport);
  const std::vector<ShownRow> rows = shownRows(*game);
  const double crowns = Co().myActualCrowns, rank = Co().myCrownsRank, money = Co().Money;

  open(thirteenHours + 20, withTimeService);  // no absence: no offline report
  answer("2026-12-27 19:01:00");
  ASSERT_TRUE(game->stepUntil([&] { return panelShowsRows(*game); }, 400)) << "not shown after a restart";
  EXPECT_EQ(shownRows(*game), rows);
  EXPECT_EQ(Co().myActualCrowns, crowns);
  EXPECT_EQ(Co().myCrownsRank, rank);
  EXPECT_EQ(Co().Money, money);

  auto* panel = game->world().first<GotAttackedTem>();
  ASSERT_NE(panel, nullptr);
  auto* ok = game->world().find<GotAttackedTemButton>(panel->myButton);
  ASSERT_NE(ok, nullptr);
  game->step(3);
  game->tap(ok->x, ok->y);
  ASSERT_TRUE(game->stepUntil([&] { return !game->world().first<GotAttackedTem>(); }, 200));

  open(thirteenHours + 40, withTimeService);
  answer("2026-12-27 19:01:30");
  game->step(400);
  EXPECT_EQ(game->world().count<GotAttackedTem>(), 0);
  EXPECT_EQ(Co().myActualCrowns, crowns);
  EXPECT_EQ(Co().MoneyMonada, 1);
  EXPECT_GE(Co().Money, money) << "only the guests' pay moves the cash now";
}

}  // namespace
