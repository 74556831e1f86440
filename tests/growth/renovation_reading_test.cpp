// The renovation panel's numbers read on every background they cross: the profit factors
// on the green panel, the time on its bar (empty, filling or full) and the gem price on
// the finish popup.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_tem.h"
#include "harness/outlined_caption.h"
#include "presentation/sprite_table.h"
#include "presentation/tem_parent.h"
#include "runtime/draw/sprite_bank.h"
#include "tower/tower_game.h"

namespace {

// Changes nothing: the panel then offers the first renovation, whose length is 4m 59s.
void waitingToStart(Controller&) {}
// State 1 with the whole 4:59 left, since the current and the Max fields are equal.
void running(Controller& c) {
  c.PrestigeBuilding[1] = 1;
  c.PrestigeHours[1] = c.PrestigeHoursMax[1] = 0;
  c.PrestigeMins[1] = c.PrestigeMinsMax[1] = 4;
  c.PrestigeSecs[1] = c.PrestigeSecsMax[1] = 59;
}
void finished(Controller& c) { c.PrestigeBuilding[1] = 2; }

// The finish popup, opened from the running renovation's gem button.
void openFinishPopup(TowerGame& t) {
  const PrestigeBuildWIthGems* gems = t.g.world().first<PrestigeBuildWIthGems>();
  ASSERT_NE(gems, nullptr);
  t.g.tap(gems->x, gems->y);
  // Waits until the popup has come to rest, so its price is read where it stays. It is looked up
  // anew each frame and may not exist yet.
  ASSERT_TRUE(t.stepUntil(
      [&] {
        const auto* p = t.g.world().first<ConfirmPurchaseBuildPrestige>();
        return p && p->Phase == temParent::atRest;
      },
      120));
}

// state shapes the game at its start; then, if set, runs once the panel is open. An empty onTheBar
// ends the test before the bar check.
struct ReadingCase {
  const char* name;
  std::function<void(Controller&)> state;
  std::function<void(TowerGame&)> then;
  std::vector<std::string> captions;
  std::string onTheBar;  // the time, centred on the time bar
};
// Lets gtest name the case in its messages instead of dumping the bytes of the struct.
void PrintTo(const ReadingCase& k, std::ostream* os) { *os << k.name; }

const ReadingCase readingCases[] = {
    {"WaitingToStart", waitingToStart, {}, {"x1", "x3", "4m 59s"}, "4m 59s"},
    {"Running", running, {}, {"x1", "x3", "0:04:59"}, "0:04:59"},
    {"Finished", finished, {}, {"x1", "x3", "Done!"}, "Done!"},
    {"FinishPopup", running, openFinishPopup, {"25"}, ""},
};

class RenovationReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(RenovationReading, NumbersStandOnAnOutlineTheyContrastWith) {
  const ReadingCase& k = GetParam();
  TowerGame t(rt::osAndroid);
  t.start([&](Controller& c) {
    c.CompletedFirstTutorial = 1;
    c.PrestigeButtonTutorial = 2;
    c.Diamonds = 25;
    k.state(c);
  });
  t.g.step(40);  // the bottom icons have popped in
  const PrestigeButton* b = t.g.world().first<PrestigeButton>();
  ASSERT_NE(b, nullptr);
  t.g.tap(b->x, b->y);
  ASSERT_NE(t.g.world().first<PrestigeTem>(), nullptr);
  // The frames so far stay under the 60 of the first tick, so the running case still reads
  // 0:04:59.
  t.g.step(10);
  // Calling an empty std::function would throw, hence the test.
  if (k.then) k.then(t);
  t.g.step();
  for (const std::string& caption : k.captions) {
    EXPECT_TRUE(t.g.drewText(caption)) << caption;
    EXPECT_GE(outlineContrast(t.g.canvas(), caption), 4.5) << caption;
  }
  if (k.onTheBar.empty()) return;
  const rt::RecordingCanvas& frame = t.g.canvas();
  const rt::RecordingCanvas::TextCall* time = nullptr;
  // If the same text is drawn more than once, the highest seq is the one drawn last, on top.
  for (const auto& c : frame.texts)
    if (c.text == k.onTheBar && (!time || c.seq > time->seq)) time = &c;
  ASSERT_NE(time, nullptr);
  const rt::SpriteInfo& bar = rt::sprites().info(spr_renovationTimeBar);
  for (const auto& s : frame.sprites) {
    if (s.spr != spr_renovationTimeBar) continue;
    // A sprite is placed by its origin: s.y less yorig is the bar's top edge, and half the height
    // more is its middle. The text may be 2 off.
    EXPECT_NEAR(time->box.y + time->box.h / 2, s.y - bar.yorig + bar.height / 2.0, 2) << "centred on the bar";
  }
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Renovation, RenovationReading, testing::ValuesIn(readingCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
