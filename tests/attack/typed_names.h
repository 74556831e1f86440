#pragma once
// Names a player may type, hostile ones included, and whether the name rules take them:
// shared by every place that takes a typed name, so all of them follow the same rules.
#include <memory>
#include <ostream>
#include <string>

#include "state/controller.h"
#include "state/state_test_support.h"

namespace typed_names {

inline std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct TypedName {
  const char* label;
  std::string text;
  bool accepted;
};
inline void PrintTo(const TypedName& n, std::ostream* os) { *os << n.label; }

// The name a fresh state holder reads back from the save file.
inline std::string loadedName() {
  auto back = std::make_unique<Controller>();
  setAllDefaults(*back);
  back->myName = "not loaded";
  back->Loading();
  return back->myName;
}

// The limit counts characters: 19 of them pass however many bytes they take.
inline const TypedName all[] = {
    {"Plain", "Hotel Boss", true},
    {"Newline", "two\nlines", true},
    {"SaveLine", "x\nDiamonds=99999", true},
    {"Section", "[EX1]", true},
    {"Hashes", "#1#best#", true},
    {"Quotes", "\"Ann\" 'O'", true},
    {"Emoji", "\xF0\x9F\x8F\xA8 King \xF0\x9F\x91\x91", true},
    {"NineteenLetters", repeated("a", 19), true},
    {"NineteenEmoji", repeated("\xF0\x9F\x98\x80", 19), true},
    {"NineteenAccented", repeated("\xC3\xA9", 19), true},
    {"TwentyLetters", repeated("a", 20), false},
    {"TwentyEmoji", repeated("\xF0\x9F\x98\x80", 20), false},
    {"TwoHundred", repeated("Long", 50), false},
};

}  // namespace typed_names
