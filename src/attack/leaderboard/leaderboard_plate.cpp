/*
 * Builds and draws the lobby's leaderboard rows. Once its creator has set the row's fields, onShow
 * places the plate and copies name, crowns and badge out of the controller, and onDraw works from
 * those copies. A later change to the controller therefore shows only after another fill or badge
 * refresh. The player's row takes its number from the ranking pass, which has to run before the
 * plate is shown.
 */
#include "attack/leaderboard/leaderboard_plate.h"

#include <algorithm>

#include "attack/leaderboard/crown_rank.h"
#include "attack/leaderboard/leaderboard_names.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/lobby/enter_your_name_tem.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/web_time.h"

namespace {
constexpr int green = 65280, white = 16777215;
constexpr double crownsRight = 555, nameGap = 12;  // the crowns close to the badge: room for names
constexpr int medals[] = {spr_leaderboardMedal1, spr_leaderboardMedal2, spr_leaderboardMedal3};
}  // namespace

void leaderboardPlate::onShow() {
  x = homeX;
  // Place 1 stands at 810 and place 3 at 810 + 2 * 93 = 996.
  y = firstY + rowStep * (placeID - 1);
  actualPositionID = Mine ? int(Co().PvpLeaderboardActualRanking[0]) : placeID;
  sprite_index = Mine ? spr_leaderboardPlate_Mine : spr_leaderboardPlate;
  fillLeaderboardPlate();
}

void leaderboardPlate::fillLeaderboardPlate() {
  const Controller& c = Co();
  if (Mine) {
    Name = c.myName;
    // The saved icon becomes a sprite frame, so it is held to the frames that exist.
    IconFrame = std::clamp(wholeField(c.myIcon), 0, playerIconCount - 1);
    Crowns = c.myActualCrowns;
    NameColor = green;
    const AttackModeTem* lobby = rt::world().first<AttackModeTem>();
    // An open lobby's own badge is used, so the row agrees with it; without a lobby the badge
    // comes from the rank.
    BadgeSpr = lobby ? lobby->myRankSpr : crownRank(int(c.myCrownsRank)).badge;
    return;
  }
  Name = c.PvPLeaderboardName[idd];
  Crowns = c.PvPLeaderboardCrowns[idd];
  NameColor = white;
  refreshOpponentBadge();
}

void leaderboardPlate::refreshOpponentBadge() {
  Controller& c = Co();
  // The rank is written back because below 1 crown the stored one is what the badge falls back on.
  c.PvPLeaderboardRank[idd] = opponentBadgeRank(c.PvPLeaderboardCrowns[idd], c.PvPLeaderboardRank[idd]);
  BadgeSpr = crownRank(int(c.PvPLeaderboardRank[idd])).badge;
}

void leaderboardPlate::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y});
  // A long name is written smaller so it ends before the crowns.
  const std::string crowns = realText(Crowns);
  const double nameLeft = Mine ? myNameX : nameX;
  // Crowns 40 px wide leave an opponent's name 555 - 40 - 12 - 120 = 383 px, and the player's 341.
  // The crowns are measured in font23, the font they are drawn in below.
  const double room = crownsRight - rt::textWidth(Font::font23, crowns) - nameGap - nameLeft;
  d.setFont(fontFitting(Name, room, {Font::font23, Font::font18, Font::font14}));
  d.setHalign(rt::HAlign::left);
  if (Mine) d.sprite(spr_playerIcons, IconFrame, {myIconX, y}, {.scale = rt::uniform(myIconScale)});
  draw_outline2AsTyped(d, nameLeft, y, Name, rt::Colour{NameColor});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::right);
  draw_outline(d, crownsRight, y, crowns);
  // Medals go by the place on screen, the number by the ranking.
  if (placeID >= 1 && placeID <= 3) {
    d.sprite(medals[placeID - 1], 0, {75, y}, {.scale = rt::uniform(0.82)});
  } else {
    d.setHalign(rt::HAlign::center);
    draw_outline(d, 75, y, std::to_string(actualPositionID));
  }
  d.sprite(BadgeSpr, 0, {627, y}, {.scale = rt::uniform(0.79)});
}

void connectionError::onCreate() {
  sprite_index = spr_leaderboardOffline;
  ShownLater::onCreate();
}
