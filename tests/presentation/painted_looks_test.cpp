// The game's painted looks: what the sprite bank draws for pictures without art.
#include "presentation/painted/looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "journey/achievements/achievement_badge.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "runtime/image_checks.h"
#include "shop/chests/free_treasure_chest.h"

using namespace painted;
using rt::Image;
using rt::SpriteInfo;

namespace {

constexpr Look allLooks[] = {Look::panel, Look::button, Look::icon,  Look::coin,   Look::gem,   Look::star,
                             Look::floor, Look::wall,   Look::roof,  Look::sky,    Look::cloud, Look::person,
                             Look::chest, Look::bar,    Look::flash, Look::ray,    Look::arrow, Look::plate,
                             Look::bolt,  Look::dark,   Look::text,  Look::pillar, Look::card,  Look::cross,
                             Look::bird,  Look::lock,   Look::tick,  Look::crown,  Look::heart, Look::hammer,
                             Look::cup,   Look::medal,  Look::piggy};

SpriteInfo sprite(std::string name, Look look, int w = 96, int h = 96, int frames = 1,
                  std::string label = "") {
  return {std::move(name), w,         h,          w / 2.0,    h / 2.0,
          frames,          int(look), 0xFF3A8EE6, 0xFFF2B62B, std::move(label)};
}

Image renderPainted(const SpriteInfo& info, int frame) {
  static const rt::SpriteBank bank = [] {
    rt::SpriteBank b;
    b.setLooks(looks());
    return b;
  }();
  return bank.painted(info, frame);
}

using image_checks::difference;
using image_checks::opaquePixels;

}  // namespace

TEST(PaintedLooks, EveryLookDrawsSomethingOfItsOwn) {
  std::vector<Image> pictures;
  for (Look look : allLooks) {
    const Image img = renderPainted(sprite("spr_look", look, 96, 96, 1, "AB"), 0);
    SCOPED_TRACE(int(look));
    ASSERT_EQ(img.width, 96);
    ASSERT_EQ(img.height, 96);
    EXPECT_GT(opaquePixels(img), 96 * 96 / 20);
    std::set<uint32_t> colours(img.pixels.begin(), img.pixels.end());
    EXPECT_GT(colours.size(), 8u) << "a flat block is no picture";
    pictures.push_back(img);
  }
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(difference(pictures[i], pictures[j]), 0.03) << "looks " << i << " and " << j << " are alike";
}

TEST(PaintedLooks, FramesOfOneSpriteDiffer) {
  // Guests change colour, effects pulse or turn, tier plates change metal, floors their emblem.
  for (Look look :
       {Look::person, Look::flash, Look::ray, Look::plate, Look::floor, Look::bolt, Look::coin, Look::bird}) {
    const SpriteInfo info = sprite("spr_anim", look, 120, 120, 6, "");
    SCOPED_TRACE(int(look));
    EXPECT_GT(difference(renderPainted(info, 0), renderPainted(info, 1)), 0.01);
  }
}

TEST(PaintedLooks, LabelsShowAndFollowTheFrame) {
  const SpriteInfo plain = sprite("spr_p", Look::button, 160, 60);
  const SpriteInfo labelled = sprite("spr_p", Look::button, 160, 60, 3, "GO|STOP|{n}");
  EXPECT_GT(difference(renderPainted(plain, 0), renderPainted(labelled, 0)), 0.02);
  // A label list gives frame 0 its first part.
  const SpriteInfo cycling = sprite("spr_q", Look::plate, 160, 60, 1, "A|B");
  EXPECT_EQ(renderPainted(cycling, 0).pixels,
            renderPainted(sprite("spr_q", Look::plate, 160, 60, 1, "A"), 0).pixels);
  // A label far too long for its picture is shrunk and clipped, never drawn outside.
  const Image tiny = renderPainted(sprite("spr_t", Look::text, 8, 6, 1, "A VERY LONG LABEL INDEED"), 0);
  EXPECT_EQ(tiny.pixels.size(), 48u);
}

TEST(PaintedLooks, EmblemIsNamedAtTheLabelsEndAndDrawnNotWritten) {
  struct Case {
    const char* label;
    Emblem emblem;
  };
  for (const Case& c :
       {Case{"COFFEE", Emblem::none}, Case{"COFFEE#mug", Emblem::mug}, Case{"A|B#dice", Emblem::dice},
        Case{"GYM#dumbell", Emblem::unknown}, Case{"#note", Emblem::note}}) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(labelEmblem(c.label), c.emblem);
  }
  // The name after '#' never shows as text, even on looks that carry no emblem.
  EXPECT_EQ(renderPainted(sprite("spr_b", Look::button, 160, 60, 1, "GO#mug"), 0).pixels,
            renderPainted(sprite("spr_b", Look::button, 160, 60, 1, "GO"), 0).pixels);
  // Floors alike but for their emblem look different: each business shows its own sign.
  std::vector<Image> floors;
  for (const char* label : {"SHOP#mug", "SHOP#burger", "SHOP#shirt", "SHOP#dumbbell", "SHOP#screen",
                            "SHOP#gem", "SHOP#note", "SHOP#dice"})
    floors.push_back(renderPainted(sprite("spr_floor", Look::floor, 590, 214, 1, label), 0));
  for (size_t i = 0; i < floors.size(); ++i)
    for (size_t j = i + 1; j < floors.size(); ++j)
      EXPECT_GT(difference(floors[i], floors[j]), 0.005) << "emblems " << i << " and " << j;
}

namespace {

struct Span {
  int first, last;  // the rows or columns where the label changes the picture
};

Span labelSpan(const SpriteInfo& labelled, bool rows) {
  SpriteInfo bare = labelled;
  bare.label.clear();
  const Image a = renderPainted(labelled, 0), b = renderPainted(bare, 0);
  Span s{rows ? a.height : a.width, -1};
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y)) {
        s.first = std::min(s.first, rows ? y : x);
        s.last = std::max(s.last, rows ? y : x);
      }
  return s;
}

int labelRows(const SpriteInfo& labelled) {
  const Span s = labelSpan(labelled, true);
  return std::max(0, s.last - s.first + 1);
}

}  // namespace

TEST(PaintedLooks, LabelPaddedWithSpacesKeepsToOneLine) {
  // Trailing spaces keep room for something drawn beside the label; wrapping would spill the
  // words down into that room.
  const SpriteInfo padded = sprite("spr_w", Look::plate, 560, 140, 1, "DAILY REWARDS      ");
  EXPECT_LT(labelRows(padded), 140 / 2);
}

TEST(PaintedLooks, AchievementBannerWordsClearItsMedal) {
  registerGameSprites();
  const SpriteInfo& banner = rt::sprites().info(spr_bronzeBadge);
  const SpriteInfo& medal = rt::sprites().info(spr_achievementIcon);
  const double medalRight = banner.xorig - achievementBadge::medalLeft - medal.xorig + medal.width;
  EXPECT_GT(labelSpan(banner, false).first, medalRight) << "the medal sits on the banner's first letter";
  EXPECT_LT(labelRows(banner), banner.height / 2) << "one line";
}

// The shop's titles and its next-purchase tag sit on plates of their own: their words carry
// their outline and nothing else, no dark smudge spreading round them over the plate.
TEST(PaintedLooks, TheShopsTitlesAreWordsWithoutABacking) {
  registerGameSprites();
  for (int spr : {spr_shopTitleSales, spr_shopTitleGems, spr_shopTitleChests, spr_shopTitleManagers,
                  spr_nextPurchaseTag}) {
    const SpriteInfo& info = rt::sprites().info(spr);
    const Image img = renderPainted(info, 0);
    // Left of the words, at mid-height: where the smudge reached past them.
    const int y = img.height / 2;
    for (int x = int(img.width * 0.04); x < int(img.width * 0.05); ++x)
      EXPECT_EQ(img.at(x, y) >> 24, 0u) << info.name << " at " << x;
  }
}

// The free chest card's name lies between its chest on the left and the badge that holds
// its time on the right.
TEST(PaintedLooks, TheFreeChestCardsNameClearsItsChestAndBadge) {
  registerGameSprites();
  const SpriteInfo& card = rt::sprites().info(spr_freeChestCard);
  const SpriteInfo& chest = rt::sprites().info(spr_comboChest);
  const SpriteInfo& badge = rt::sprites().info(spr_mainUpgradeButton);
  const double chestRight =
      card.xorig + FreeTreasureChest::chestDx + (chest.width - chest.xorig) * FreeTreasureChest::chestScale;
  const double badgeLeft =
      card.xorig + FreeTreasureChest::badgeDx - badge.xorig * FreeTreasureChest::badgeScale;
  const Span words = labelSpan(card, false);
  EXPECT_GT(words.first, chestRight);
  EXPECT_LT(words.last, badgeLeft);
}
