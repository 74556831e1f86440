// The settings panel: the sound switch over music and every effect (kept in the save), the
// store page from the settings, and the name change under the lobby's name rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "../attack/typed_names.h"
#include "../tower/tower_game.h"
#include "journey/settings/settings_buttons.h"
#include "journey/settings/settings_icon.h"
#include "journey/settings/settings_tem.h"
#include "journey/settings/store_page.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "state/controller.h"
#include "state/state_test_support.h"

namespace {

// Drives a booted game through taps and checks the outcome in the controller, the save text and
// the recorded sounds, dialogs, opened pages and telemetry. SettingsGame brings the game to a
// quiet main screen; open() must come before a tap on a panel button, and close() also waits for
// the main screen to take over again. The sound test runs two games on one data directory, the
// system tests repeat for each platform, and the name tests answer the prompts by id. Game state
// is read through the global Co(), not through the SettingsGame.
constexpr const char* androidPage = "https://store.example/android/hotel";
constexpr const char* iosPage = "https://store.example/ios/hotel";

// Returns whether the lobby loop plays and writes the number of casual loops, 0 to 2, into
// casualLoops, so a caller can tell one running loop from both. Read the count only after the
// call.
bool loopsPlay(rt::Audio& audio, int& casualLoops) {
  casualLoops = int(audio.isPlaying("snd_casualMusic1")) + int(audio.isPlaying("snd_casualMusic2"));
  return audio.isPlaying("snd_lobbySound");
}

// One game on one device, the settings panel a tap away.
class SettingsGame {
 public:
  explicit SettingsGame(int osKind, const std::string& dataDir = "", bool storePages = true)
      : g(options(osKind, dataDir)) {
    if (storePages) {
      g.platform().settings.androidStorePage = androidPage;
      g.platform().settings.iosStorePage = iosPage;
    }
    g.bootToPlay();
    Co().CompletedFirstTutorial = 1;  // past the first guest's walk-through
    // The tutorial flag is set after the boot, so the scene is built again with the flag already
    // in place.
    g.world().restartScene();
    g.step(30);
  }
  // Null while no panel is open. It looks the panel up afresh on each call, so waiting loops hold
  // no pointer to a panel that has gone.
  SettingsTem* panel() { return g.world().first<SettingsTem>(); }
  template <class T>
  T* first() {
    return g.world().first<T>();
  }
  // Taps the settings button and waits until the panel's buttons show.
  void open() {
    SettingsIcon* icon = first<SettingsIcon>();
    ASSERT_NE(icon, nullptr);
    g.tap(icon->x, icon->y);
    // Waits at most 120 frames. The panel is tested before its Phase because it may not exist yet.
    // A failing ASSERT here leaves only this helper, and the calling test runs on.
    for (int i = 0; i < 120 && !(panel() && panel()->Phase == temParent::atRest); ++i) g.step();
    ASSERT_TRUE(panel() && panel()->Phase == temParent::atRest);
    g.step(3);
  }
  template <class T>
  void tapOn() {
    T* b = first<T>();
    ASSERT_NE(b, nullptr);
    // Aims at the button's own position, so the same call works on panels whose layouts differ.
    g.tap(b->x, b->y);
  }
  void close() {
    tapOn<X_Button2>();
    for (int i = 0; i < 200 && panel(); ++i) g.step();
    ASSERT_EQ(panel(), nullptr);
    // The panel vanishes before the main screen is handed back, so these extra frames are needed
    // before the screen's State is checked.
    g.step(SettingsTem::handBackFrames + 2);
  }
  // The cast is unchecked and relies on the harness having installed a RecordingAudio.
  rt::RecordingAudio& audio() { return static_cast<rt::RecordingAudio&>(*g.platform().audio); }
  // Returns a fresh copy. Indexing it with a missing key yields an empty string, so a comparison
  // fails instead of throwing.
  std::map<std::string, std::string> savedKeys() { return fileEntries(g.saveFileText()); }
  bool sent(const std::string& call) {
    const auto& calls = g.telemetry().calls;
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  GameHarness g;

 private:
  // Static because it runs in the initializer list, before g is constructed.
  static GameHarness::Options options(int osKind, const std::string& dataDir) {
    GameHarness::Options o;
    o.osKind = osKind;
    o.dataDir = dataDir;
    return o;
  }
};

TEST(SettingsSound, SwitchStopsAndRestartsTheMusicSilencesEveryEffectAndIsKept) {
  auto first = std::make_unique<SettingsGame>(rt::osAndroid);
  int casual = 0;
  ASSERT_TRUE(loopsPlay(first->audio(), casual));
  first->open();
  first->tapOn<SettingsMusicButton>();
  EXPECT_EQ(Co().Aud, 0);
  EXPECT_FALSE(loopsPlay(first->audio(), casual));
  EXPECT_EQ(casual, 0);
  EXPECT_EQ(first->first<SettingsMusicButton>()->sprite_index, spr_settingsMusicOff);
  EXPECT_EQ(first->savedKeys()["Aud"], "0") << "kept at the tap";
  // Drops the sounds recorded so far, so the check below covers only the closing and reopening.
  first->audio().played.clear();
  first->close();
  first->open();
  EXPECT_TRUE(first->audio().played.empty()) << "closing and opening panels made a sound";

  // The game ends here; the next run starts silent.
  const std::string dir = first->g.dataDir();
  first->g.saveFileText();
  // The same data directory makes this second game load the Aud value the first one saved.
  SettingsGame later(rt::osAndroid, dir);
  EXPECT_EQ(Co().Aud, 0);
  EXPECT_FALSE(loopsPlay(later.audio(), casual));
  EXPECT_EQ(casual, 0);
  later.open();
  EXPECT_EQ(later.first<SettingsMusicButton>()->sprite_index, spr_settingsMusicOff);
  later.tapOn<SettingsMusicButton>();
  EXPECT_EQ(Co().Aud, 1);
  EXPECT_TRUE(loopsPlay(later.audio(), casual));
  EXPECT_EQ(casual, 1) << "exactly one of the two casual loops";
  EXPECT_EQ(later.savedKeys()["Aud"], "1");
  EXPECT_TRUE(later.sent("analytics|V.12.1: Settings|Music On"));
  later.audio().played.clear();
  later.close();
  // Compares the whole list: closing with sound on plays this one effect, once.
  EXPECT_EQ(later.audio().played, std::vector<std::string>{"snd_comeOut"});
}

struct SystemCase {
  const char* label;
  int osKind;
  bool otherSystemsPanel;  // SettingsTemIOS, with the name button
  const char* page;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of SystemCase.
void PrintTo(const SystemCase& c, std::ostream* os) { *os << c.label; }

const SystemCase systems[] = {
    {"Android", rt::osAndroid, false, androidPage},
    {"IOS", rt::osIOS, true, iosPage},
    {"Windows", rt::osWindows, true, iosPage},
};

class SettingsBySystem : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SettingsBySystem, OpensItsPanelAndItsStorePageThenHandsTheScreenBack) {
  const SystemCase& s = GetParam();
  SettingsGame t(s.osKind);
  t.open();
  SettingsTem* p = t.panel();
  EXPECT_EQ(dynamic_cast<SettingsTemIOS*>(p) != nullptr, s.otherSystemsPanel);
  EXPECT_EQ(t.g.world().count<ChangeNameButton>(), s.otherSystemsPanel ? 1 : 0);
  const X_Button2* close = t.first<X_Button2>();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->x, s.otherSystemsPanel ? 533 : 525);
  EXPECT_EQ(t.first<SettingsRateButton>()->y, s.otherSystemsPanel ? 533 : 650);
  EXPECT_EQ(t.g.world().first<Vegas>()->State, Focus::Busy);
  t.tapOn<SettingsIcon>();
  EXPECT_EQ(t.g.world().count<SettingsTem>(), 1) << "a busy main screen opens no second panel";

  t.tapOn<SettingsRateButton>();
  EXPECT_EQ(t.g.device().pagesOpened, std::vector<std::string>{s.page});
  t.close();
  EXPECT_EQ(t.g.world().count<SettingsRateButton>() + t.g.world().count<SettingsMusicButton>(), 0);
  EXPECT_EQ(t.g.world().first<Vegas>()->State, Focus::Wait);
}

// Instantiates the whole suite, including the test defined below it: two tests on three systems
// give six runs.
INSTANTIATE_TEST_SUITE_P(Systems, SettingsBySystem, ::testing::ValuesIn(systems),
                         [](const auto& info) { return std::string(info.param.label); });

// A build without the store address says so at the tap instead of doing nothing.
TEST_P(SettingsBySystem, RateWithoutAStoreAddressSaysSo) {
  SettingsGame t(GetParam().osKind, "", /*storePages=*/false);
  t.open();
  t.tapOn<SettingsRateButton>();
  EXPECT_TRUE(t.g.device().pagesOpened.empty());
  EXPECT_EQ(t.g.dialogs().messages, std::vector<std::string>{noStorePageText});
}

// The name button on iOS: the same rules as the lobby's name panel.
class SettingsName : public ::testing::Test {
 protected:
  // Runs as iOS because the Android panel has no name button.
  SettingsName() : t(rt::osIOS) { t.open(); }
  void typeName(bool confirmed, const std::string& text) {
    // Counting first proves that the tap opened exactly one new prompt, which is then the last in
    // the list.
    const size_t asked = t.g.dialogs().prompts.size();
    t.tapOn<ChangeNameButton>();
    ASSERT_EQ(t.g.dialogs().prompts.size(), asked + 1);
    t.g.answerDialog(t.g.dialogs().prompts.back().id, confirmed, text);
    t.g.step(2);
  }
  SettingsGame t;
};

TEST_F(SettingsName, OffersTheNameAndIgnoresCancelledEmptyAndStaleAnswers) {
  const std::string old = Co().myName;
  typeName(false, "Cancelled");
  EXPECT_EQ(t.g.dialogs().prompts.back().title, "Name");
  EXPECT_EQ(t.g.dialogs().prompts.back().defaultText, old);
  typeName(true, "");
  t.tapOn<ChangeNameButton>();
  t.tapOn<ChangeNameButton>();
  const auto& prompts = t.g.dialogs().prompts;
  // Two taps leave two prompts open. The second to last is the older, and its answer must be
  // ignored even though it is confirmed and not empty.
  t.g.answerDialog(prompts[prompts.size() - 2].id, true, "First");
  t.g.step(2);
  // One check covers the cancelled, the empty and the stale answer, since old was read before them
  // all.
  EXPECT_EQ(Co().myName, old);
  EXPECT_TRUE(t.g.dialogs().messages.empty());
  t.g.answerDialog(prompts.back().id, true, "Second");
  t.g.step(2);
  EXPECT_EQ(Co().myName, "Second");
  EXPECT_EQ(t.first<ChangeNameButton>()->Name, "Second") << "offered next time";
}

// Uses WithParamInterface because SettingsName already derives from Test; TestWithParam would
// bring in a second Test base.
class SettingsTypedNames : public SettingsName,
                           public ::testing::WithParamInterface<typed_names::TypedName> {};

TEST_P(SettingsTypedNames, FollowTheLobbysRules) {
  const typed_names::TypedName& n = GetParam();
  const std::string old = Co().myName;
  auto before = t.savedKeys();
  typeName(true, n.text);
  auto after = t.savedKeys();
  const std::string expected = n.accepted ? n.text : old;
  EXPECT_EQ(Co().myName, expected);
  EXPECT_EQ(typed_names::loadedName(), expected);
  // A typed line never becomes a key of its own, nor changes one.
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after["Diamonds"], before["Diamonds"]);
  const std::string cloud = "|PlayerName|" + n.text + " (Name Changed)";
  const auto& calls = t.g.telemetry().calls;
  // Only the start and end of a record are matched. For the text Ann it must begin with cloud| and
  // end with |PlayerName|Ann (Name Changed). A refused name must leave no such record.
  EXPECT_EQ(std::any_of(calls.begin(), calls.end(),
                        [&](const std::string& c) { return c.starts_with("cloud|") && c.ends_with(cloud); }),
            n.accepted);
  if (n.accepted) {
    EXPECT_TRUE(t.g.dialogs().messages.empty());
  } else {
    EXPECT_EQ(t.g.dialogs().messages, std::vector<std::string>{"This name is too long"});
  }
}

INSTANTIATE_TEST_SUITE_P(Hostile, SettingsTypedNames, ::testing::ValuesIn(typed_names::all),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
