// The tests' save-text reader: a key's value as written, a number only where the whole value
// is one, and a missing key absent rather than an empty text or a made-up number.
#include "harness/saved_entries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const std::string save = "[EX1]\nMoney=12.5\nName=Hotel 7\nEmpty=\nGems=40\nLastTimeVisited1=1700000000\n";

struct ReadCase {
  const char* name;
  const char* key;
  std::optional<std::string> text;
  std::optional<double> number;
};

class SavedEntries : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SavedEntries, ReadsOneKeysValue) {
  const ReadCase& k = GetParam();
  EXPECT_EQ(savedText(save, k.key), k.text);
  EXPECT_EQ(savedNumber(save, k.key), k.number);
}

INSTANTIATE_TEST_SUITE_P(Keys, SavedEntries,
                         testing::Values(ReadCase{"aNumber", "Money", "12.5", 12.5},
                                         ReadCase{"aText", "Name", "Hotel 7", std::nullopt},
                                         ReadCase{"anEmptyValue", "Empty", "", std::nullopt},
                                         ReadCase{"aKeyThatEndsAnother", "Visited1", std::nullopt,
                                                  std::nullopt},
                                         ReadCase{"theSectionLine", "[EX1]", std::nullopt, std::nullopt},
                                         ReadCase{"aMissingKey", "Diamonds", std::nullopt, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedEntries, ListsEveryEntryButTheSection) {
  EXPECT_EQ(fileEntries(save).size(), 5u);
  EXPECT_EQ(fileEntries(save).count("[EX1]"), 0u);
}

}  // namespace
