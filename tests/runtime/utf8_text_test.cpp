// Typed text counted and trimmed by characters; broken bytes count one each.
#include "runtime/core/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Text, CountsAndDropsWholeCharacters) {
  struct Case {
    const char* name;
    std::string text;
    int characters;
    std::string withoutLast;
  };
  // In "cut short", F0 announces four bytes but one follows, so F0 and 9F count separately: 3 with
  // the "a", and dropping one removes just 9F. The complete emoji goes as one character, all four
  // bytes together.
  const Case cases[] = {
      {"empty", "", 0, ""},
      {"letters", "abc", 3, "ab"},
      {"accented", "Ren\xC3\xA9", 4, "Ren"},
      {"emoji", "a\xF0\x9F\x8F\xA8", 2, "a"},
      {"three bytes",
       "\xE2\x82\xAC"
       "5",
       2, "\xE2\x82\xAC"},
      {"stray continuation", "a\x80", 2, "a"},
      {"cut short", "a\xF0\x9F", 3, "a\xF0"},
      {"bad lead", "\xFF\xFE", 2, "\xFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::characterCount(c.text), c.characters) << c.name;
    // dropLastCharacter edits its argument in place, so it gets a copy.
    std::string t = c.text;
    rt::dropLastCharacter(t);
    EXPECT_EQ(t, c.withoutLast) << c.name;
  }
}

}  // namespace
