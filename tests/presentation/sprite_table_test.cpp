// The game's sprite table: every row registered under its enum number with usable sizes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "presentation/painted/looks.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"

namespace {

// Registers on every call, so each test works alone or in any order. This relies on repeated
// registration being harmless, which RegisteringAgainChangesNothing checks.
const rt::SpriteBank& table() {
  registerGameSprites();
  return rt::sprites();
}

}  // namespace

TEST(SpriteTable, EveryRowIsRegisteredUnderItsEnumNumber) {
  const rt::SpriteBank& bank = table();
  // The bank may hold more sprites than the enum names, but the enum's numbers must all be present
  // before the loop looks them up.
  ASSERT_GE(bank.size(), int(sprCount));
  std::set<std::string> names;
  for (int i = 0; i < sprCount; ++i) {
    const rt::SpriteInfo& s = bank.info(i);
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.name.rfind("spr_", 0), 0u);
    // A second row with the same name would make the lookup by name ambiguous; insert reports it
    // by returning false.
    EXPECT_TRUE(names.insert(s.name).second) << "listed twice";
    EXPECT_EQ(bank.find(s.name), i);
    EXPECT_GT(s.width, 0);
    EXPECT_GT(s.height, 0);
    EXPECT_GE(s.frames, 1);
    // An origin on the far edge is allowed, so xorig may equal the width.
    EXPECT_TRUE(s.xorig >= 0 && s.xorig <= s.width && s.yorig >= 0 && s.yorig <= s.height)
        << "origin off the picture";
  }
  EXPECT_EQ(bank.find("spr_Diamond"), spr_Diamond);
  EXPECT_EQ(bank.find("spr_intenseDark"), spr_intenseDark);
}

TEST(SpriteTable, RegisteringAgainChangesNothing) {
  const int before = table().size();
  registerGameSprites();
  EXPECT_EQ(rt::sprites().size(), before);
}

TEST(SpriteTable, PicturesChosenByFrameHaveTheirFrames) {
  struct Need {
    // The count needed is the highest frame index plus one: ranks up to 31 need 32 frames.
    Spr spr;
    int frames;
  };
  // Frames the objects pick: upgrade effect 0..3, affordability glow 0..3, speed ranks up to
  // 31, bar back and fill, the strike's last frame 3, five multiplier digits.
  for (const Need& n : {Need{spr_epicUpgradesFX4, 4}, Need{spr_addictionGlow, 4}, Need{spr_durationRanks, 32},
                        Need{spr_LoadingBar, 2}, Need{spr_adCampaignBar, 2},
                        Need{spr_electricStrike2_Final, 4}, Need{spr_miniAdNumbers, 5}}) {
    SCOPED_TRACE(table().info(n.spr).name);
    EXPECT_GE(table().info(n.spr).frames, n.frames);
  }
}

TEST(SpriteTable, PictureFamiliesAreConsecutive) {
  // Objects pick a family member by offset from its first picture.
  EXPECT_EQ(spr_Customer1 + 5, spr_Customer6);
  // A row slipped into the middle of a family widens the distance between its ends: with one more
  // between the first and sixth hands, the sum would be one short.
  EXPECT_EQ(spr_CustomerBackHand1 + 5, spr_CustomerBackHand6);
  EXPECT_EQ(spr_CustomerFrontHand1 + 5, spr_CustomerFrontHand6);
  EXPECT_EQ(spr_Hammer1 + 4, spr_Hammer5);
  EXPECT_EQ(spr_goldCupX2 + 4, spr_goldCupX6);
  EXPECT_EQ(spr_rewardDay1 + 6, spr_rewardDay7);
  EXPECT_EQ(spr_mainUpgradeButton2 + 3, spr_mainUpgradeButton5);
}

TEST(SpriteTable, ScreenVeilCoversTheScreenAtTenTimes) {
  const rt::SpriteInfo& veil = table().info(spr_intenseDark);
  EXPECT_EQ(veil.xorig, 0);
  EXPECT_EQ(veil.yorig, 0);
  // With its origin at the top left, the picture is stretched from the screen's corner. At ten
  // times it must be at least 72 x 128 to cover 720 x 1280.
  EXPECT_GE(veil.width * 10, 720);
  EXPECT_GE(veil.height * 10, 1280);
}

TEST(SpriteTable, FloorButtonFitsOnItsFloor) {
  // The floor button sits at x 527 on a 290-high floor of a tower about 600 wide.
  const rt::SpriteInfo& b = table().info(spr_mainUpgradeButton);
  // Only the part right of the origin counts here: from x 527 it may reach 163 pixels. The height
  // must stay below 145, half a floor.
  EXPECT_LE(527 + (b.width - b.xorig), 690);
  EXPECT_LT(b.height, 290 / 2);
}

TEST(SpriteTable, EmblemsAreKnownAndEveryBusinessHasItsOwn) {
  for (int i = 0; i < sprCount; ++i) {
    const rt::SpriteInfo& s = table().info(i);
    SCOPED_TRACE(s.name);
    for (int f = 0; f < s.frames; ++f) {
      // Each frame has its own part of the label, so a mistake in a later frame is found too. For
      // goods, the text before the first slash is the name looked up; without a slash the whole
      // part is used.
      const std::string_view part = painted::framePart(s.label, f);
      if (s.look == int(painted::Look::goods))
        EXPECT_TRUE(painted::knownGoods(part.substr(0, part.find('/'))))
            << "frame " << f << " sells " << part;
      else
        EXPECT_NE(painted::labelEmblem(part), painted::Emblem::unknown) << "misspelt emblem in frame " << f;
    }
  }
  std::set<painted::Emblem> seen;
  // Walks the enum numbers, so the eight interiors must stay consecutive and in order.
  for (int spr = spr_floorInterior0; spr <= spr_floorInterior7; ++spr) {
    const painted::Emblem e = painted::labelEmblem(table().info(spr).label);
    SCOPED_TRACE(table().info(spr).name);
    EXPECT_NE(e, painted::Emblem::none);
    EXPECT_TRUE(seen.insert(e).second) << "two businesses share an emblem";
  }
}
