#pragma once
// The made-up player handles of attack mode: ten fixed lists for opponents, raiders and
// the generated leaderboard, and the opponent name draw.
#include <span>
#include <string>
#include <string_view>

constexpr int userNameLists = 10;

// The handles of list 1..10 in order; empty for any other list.
std::span<const std::string_view> userNameList(int list);
// One handle of list 1..10, its index a rounded random draw (so the first and last entry
// come half as often); "" for any other list.
std::string scr_getUserName(int list);
// "Guest" followed by five random digits, leading zeros kept.
std::string guestName();
// A handle from list 1..10 (list 1 one time in 26, each other list two), or seven times in
// 26 "Guest" followed by five random digits.
std::string drawOpponentName();
