// The player handles: the ten lists and the opponent name draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "attack/leaderboard/player_names.h"
#include "harness/game_harness.h"

namespace {

// List numbers run from 1 while the array starts at 0, hence sizes[list - 1]. The array needs one
// entry for each list, so raising userNameLists means adding a size here.
TEST(PlayerNames, TenListsOfShortHandlesTheLastACopyOfTheFirst) {
  const size_t sizes[] = {53, 61, 53, 53, 53, 53, 53, 53, 53, 53};
  for (int list = 1; list <= userNameLists; ++list) {
    const auto names = userNameList(list);
    EXPECT_EQ(names.size(), sizes[list - 1]) << "list " << list;
    for (std::string_view h : names) {
      EXPECT_GE(h.size(), 3u) << h;
      EXPECT_LE(h.size(), 22u) << h;
    }
  }
  EXPECT_TRUE(std::ranges::equal(userNameList(10), userNameList(1)));
  EXPECT_TRUE(userNameList(0).empty());
  EXPECT_TRUE(userNameList(11).empty());
}

// The length is tested first, so begin() + 5 lies within the string. "Guest00417" passes;
// "Guest417" has eight characters and fails. The digits go through unsigned char because isdigit
// is undefined for negative values.
bool isGuestName(const std::string& s) {
  return s.size() == 10 && s.starts_with("Guest") &&
         std::all_of(s.begin() + 5, s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool inSomeList(const std::string& s) {
  for (int list = 1; list <= userNameLists; ++list)
    if (std::ranges::find(userNameList(list), s) != userNameList(list).end()) return true;
  return false;
}

// The fixed seed makes the 2000 draws repeatable, so the two counts can't fail by chance. A number
// printed without padding would turn 00417 into "Guest417", which is neither a guest here nor in a
// list.
TEST(PlayerNames, OpponentsAreListHandlesOrGuestsWithFiveDigits) {
  GameHarness g;
  g.boot();
  g.platform().random->seed(2024);
  int guests = 0, leadingZero = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string name = drawOpponentName();
    if (isGuestName(name)) {
      ++guests;
      if (name[5] == '0') ++leadingZero;
    } else {
      EXPECT_TRUE(inSomeList(name)) << name;
    }
  }
  EXPECT_GT(guests, 0);
  EXPECT_GT(leadingZero, 0);  // the digits are drawn one by one, zeros kept
  EXPECT_EQ(scr_getUserName(0), "");
  EXPECT_TRUE(inSomeList(scr_getUserName(2)));
}

}  // namespace
