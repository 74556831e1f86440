// Shields on web time: a purchase becomes an end date and a cooldown at the next good answer
// of the web clock, and later answers count both down and end them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "attack/shields/shield_buy_button.h"
#include "attack/shields/shield_sync.h"
#include "harness/game_harness.h"
#include "journey/daily_rewards/daily_master.h"
#include "presentation/sprite_table.h"
#include "state/controller.h"

namespace {

rt::DateTimeValue at(int y, int mo, int d, int h, int mi, int s) {
  return rt::makeDateTime(y, mo, d, h, mi, s);
}

struct ShieldGame {
  ShieldGame() {
    g.platform().settings.timeServiceAddress = "https://time.example";
    g.platform().settings.timeServiceKey = "K3Y4TESTS123";
    g.bootToPlay();
  }
  void answer(const std::string& formatted) { g.answerWeb(0, R"({"formatted":")" + formatted + R"("})"); }
  // Time passes on the device as on the web, so a later answer is believed.
  void answerAfter(double seconds, const std::string& formatted) {
    g.advanceClockInPlay(seconds);
    answer(formatted);
  }
  // What a purchase of kind k marks.
  static void buy(Controller& c, int kind, int days) {
    c.ShieldDaysAddition += days;
    c.CanChangeShieldEndDate = 1;
    c.ShieldBuyIsOnCooldown[kind] = 1;
    c.SetShieldCD[kind] = 1;
  }
  static std::vector<double> shieldEnd(const Controller& c) {
    return {c.Shield_year, c.Shield_month, c.Shield_day, c.Shield_hour, c.Shield_minute, c.Shield_second};
  }
  GameHarness g;
};

TEST(ShieldSync, APurchaseBecomesAnEndAndACooldownAtTheNextAnswer) {
  ShieldGame s;
  Controller& c = Co();
  ShieldGame::buy(c, 1, 1);
  s.answer("2024-03-30 14:20:05");
  EXPECT_EQ(c.ActiveShield, 1);
  EXPECT_EQ(ShieldGame::shieldEnd(c), std::vector<double>({2024, 3, 31, 14, 20, 5}));
  EXPECT_EQ(c.ShieldEndingDate, at(2024, 3, 31, 14, 20, 5));
  EXPECT_EQ(c.ShieldDaysAddition, 0);
  EXPECT_EQ(c.CanChangeShieldEndDate, 0);
  EXPECT_EQ(std::vector<double>({c.ShieldCD_year[1], c.ShieldCD_month[1], c.ShieldCD_day[1],
                                 c.ShieldCD_hour[1], c.ShieldCD_min[1]}),
            std::vector<double>({2024, 4, 2, 14, 20}));
  EXPECT_EQ(c.ShieldBuyCooldownEndDate[1], at(2024, 4, 2, 14, 20, 5));

  s.answerAfter(86400, "2024-03-31 14:20:05");  // equal is not later
  EXPECT_EQ(c.ActiveShield, 1);
  s.answerAfter(1, "2024-03-31 14:20:06");
  EXPECT_EQ(c.ActiveShield, 0);

  auto* row = s.g.world().create<ShieldBuyButton>(0, 0, 0);
  row->idd = 1;
  row->refreshShieldBuyButton();
  EXPECT_EQ(row->sprite_index, spr_shieldBuyButton_Cooldown);
  s.answerAfter(2 * 86400, "2024-04-02 14:20:06");
  EXPECT_EQ(c.ShieldBuyIsOnCooldown[1], 0);
  EXPECT_EQ(row->sprite_index, spr_shieldBuyButton);
}

TEST(ShieldSync, EndsCarryOverMonthsAndYears) {
  struct Case {
    const char* now;
    bool active;
    std::vector<double> end;  // the running end, when active
    int days;
    std::vector<double> want;
  };
  const std::vector<Case> cases = {
      {"2024-12-28 10:00:00", false, {}, 7, {2025, 1, 4, 10, 0, 0}},
      {"2023-02-20 10:00:00", true, {2023, 2, 26, 8, 0, 0}, 3, {2023, 3, 1, 8, 0, 0}},
      // an active shield whose saved end cannot be a date starts again from the web time
      {"2024-06-10 10:00:00", true, {2024, 13, 40, 8, 0, 0}, 1, {2024, 6, 11, 10, 0, 0}},
  };
  for (const Case& k : cases) {
    ShieldGame s;
    Controller& c = Co();
    c.ActiveShield = k.active ? 1 : 0;
    if (k.active) {
      c.Shield_year = k.end[0];
      c.Shield_month = k.end[1];
      c.Shield_day = k.end[2];
      c.Shield_hour = k.end[3];
      c.Shield_minute = k.end[4];
      c.Shield_second = k.end[5];
    }
    ShieldGame::buy(c, 2, k.days);
    s.answer(k.now);
    EXPECT_EQ(ShieldGame::shieldEnd(c), k.want) << k.now;
  }
}

TEST(ShieldSync, TwoKindsBoughtBeforeAnAnswerMakeOneShieldAndTwoCooldowns) {
  ShieldGame s;
  Controller& c = Co();
  ShieldGame::buy(c, 1, 1);
  ShieldGame::buy(c, 2, 3);
  s.answer("2024-05-01 12:00:00");
  EXPECT_EQ(c.ShieldEndingDate, at(2024, 5, 5, 12, 0, 0));
  EXPECT_EQ(c.ShieldBuyCooldownEndDate[1], at(2024, 5, 4, 12, 0, 0));
  EXPECT_EQ(c.ShieldBuyCooldownEndDate[2], at(2024, 5, 15, 12, 0, 0));
  EXPECT_EQ(c.ShieldBuyIsOnCooldown[3], 0);
}

TEST(ShieldSync, TimeLeftIsCountedFromTheAnswerAfter) {
  ShieldGame s;
  Controller& c = Co();
  ShieldGame::buy(c, 3, 7);
  s.answer("2023-11-28 09:30:00");
  EXPECT_EQ(c.DrawShieldCD_Days[3], 0);  // not yet computed
  s.answer("2023-11-28 09:30:10");
  EXPECT_EQ(c.DrawShieldCD_Days[3], 35);
  EXPECT_EQ(c.DrawShieldCD_Hours[3], 0);
  s.answerAfter(86400 + 3600, "2023-11-29 10:30:10");
  EXPECT_EQ(c.DrawShieldCD_Days[3], 33);
  EXPECT_EQ(c.DrawShieldCD_Hours[3], 23);
  EXPECT_EQ(std::vector<double>({c.DrawShield_Days, c.DrawShield_Hours, c.DrawShield_Mins}),
            std::vector<double>({5, 23, 0}));
}

// The shield plate of the top bar reads its refreshed text from the play screen's start and
// after every answer of the web clock, never the text it was made with.
struct PlateCase {
  const char* name;
  bool online, shield;
  const char* atStart;  // null: not yet known before the first answer
  const char* afterAnswer;
};
void PrintTo(const PlateCase& k, std::ostream* os) { *os << k.name; }

class ShieldPlate : public ::testing::TestWithParam<PlateCase> {};

TEST_P(ShieldPlate, ShowsItsRefreshedText) {
  const PlateCase& k = GetParam();
  ShieldGame s;
  Controller& c = Co();
  c.ShieldUIIsOn = 1;
  c.ActiveShield = k.shield ? 1 : 0;
  c.ShieldEndingDate = at(2024, 4, 1, 19, 32, 5);
  s.g.device().online = k.online;
  s.g.world().restartScene();
  s.g.step(2);
  if (k.atStart) {
    EXPECT_TRUE(s.g.drewText(k.atStart));
  }
  s.answer("2024-03-30 14:20:05");
  s.g.step();
  EXPECT_TRUE(s.g.drewText(k.afterAnswer));
  EXPECT_FALSE(s.g.drewText("noone"));
}

INSTANTIATE_TEST_SUITE_P(TopBar, ShieldPlate,
                         ::testing::Values(PlateCase{"Offline", false, false, "offline", "offline"},
                                           PlateCase{"NoShield", true, false, "none", "none"},
                                           PlateCase{"ShieldRunning", true, true, nullptr, "2d 5h "}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
