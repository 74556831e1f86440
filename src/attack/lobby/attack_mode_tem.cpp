/*
 * Drives the lobby panel in two stages: creation claims the main screen and copies the player's
 * icon and rank into fields for drawing, and landing adds the buttons and, after one battle, the
 * leaderboard. The find button writes State and WaitingForPlayers here when a search starts or is
 * cancelled, and the dots timer and the drawing follow them. Leaderboard plates are thrown away
 * and built anew from the ranking in the controller. Closing removes the buttons and plates by
 * their stored ids, and the main screen is given back once the panel is gone.
 */
#include "attack/lobby/attack_mode_tem.h"

#include <algorithm>

#include "attack/leaderboard/crown_rank.h"
#include "attack/leaderboard/leaderboard_names.h"
#include "attack/leaderboard/leaderboard_plate.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/enter_your_name_tem.h"
#include "attack/lobby/lobby_buttons.h"
#include "journey/daily_rewards/daily_master.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/utf8_text.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/services/platform.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/web_time.h"

namespace {

constexpr int green = 65280;
constexpr double closeDx = 268, closeDy = -240, closeScale = 0.9, closeDepth = -42;  // inside the corner
constexpr double badgeDy = -110, rankDy = -20, captionDy = 30, barDy = 80;
constexpr double barLeft = 170, barHigh = 38, iconScale = 0.4, badgeSize = 1.32;
constexpr double waitingDy = 290, nameRoom = 440, iconHalf = 45 * iconScale, nameIconGap = 4;
constexpr int firstSilver = 6, lastSilver = 11;

bool online() { return rt::world().platform().device->isOnline(); }

// Both a world without a DailyMaster and a world_year still at 0 count as time unknown.
bool webTimeKnown() {
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  return clock && clock->world_year != 0;
}

}  // namespace

void AttackModeTem::onCreate() {
  initPanelSlide();
  x = homeX;
  depth = homeDepth;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
  // The same test decides in onPanelLanded whether the board is shown, so the two must change
  // together. With a board the sheet rests at 455 instead of 550, 95 points higher.
  TargetY = Co().TotalBattlesPlayed >= 1 ? restYWithBoard : restY;
  refreshLobbyIcon();
  refreshLobbyRank();
  arm(pruneOfflineLeaderboard, pruneFrames);
  arm(enlargeSilverBadge, 2);
}

void AttackModeTem::refreshLobbyIcon() {
  // The clamp keeps the frame within 0..9 whatever was saved: a stored 12 draws frame 9, while
  // myIcon itself stays as it is.
  iconFrame = std::clamp(wholeField(Co().myIcon), 0, playerIconCount - 1);
}

// The drawing uses these copies and not the rank, so this has to run again after myCrownsRank
// changes while the lobby is open.
void AttackModeTem::refreshLobbyRank() {
  const CrownRankRow& row = crownRank(wholeField(Co().myCrownsRank));
  RankText = row.name;
  RankTextColor = row.colour;
  myRankSpr = row.badge;
}

void AttackModeTem::onTimer(int slot) {
  switch (slot) {
    case stepSearchDots:
      // dotsPhase runs 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1, so the text ends in one to
      // three dots.
      WaitingText = std::string("Waiting for an opponent") + std::string(dotsPhase, '.');
      dotsPhase = dotsPhase % 3 + 1;
      // Rearming depends on the flag, so a cancelled search lets the dots stop by themselves after
      // at most one more step, which onDraw no longer shows.
      if (WaitingForPlayers == 1) arm(stepSearchDots, dotsFrames);
      break;
    case pruneOfflineLeaderboard:
      // Losing the connection while the lobby is open clears the plates within one 180-frame
      // round.
      if (!online()) rt::world().destroyAll<leaderboardPlate>();
      arm(pruneOfflineLeaderboard, pruneFrames);
      break;
    case enlargeSilverBadge: {
      const double rank = Co().myCrownsRank;
      // Ranks 6 to 11, both ends included, are drawn at 1.32 * 1.2 = 1.584 instead of 1.32.
      if (rank >= firstSilver && rank <= lastSilver) badgeScale = 1.2;
      break;
    }
    default: temParent::onTimer(slot);
  }
}

void AttackModeTem::onPanelLanded() {
  // The close button's depth of -42 puts it in front of the sheet at -40 and the buttons at -41.
  makeCloseButton(x + closeDx, y + closeDy, closeScale)->depth = closeDepth;
  rt::World& w = rt::world();
  // The button starts centred. Its onShow lays it out again and moves it aside if offerRefill,
  // called next, has added a refill button.
  myFindButton = w.create<FinalAttackButton>(FinalAttackButton::alone, y + FinalAttackButton::idleDy,
                                             FinalAttackButton::homeDepth)
                     ->id;
  offerRefill();
  if (Co().TotalBattlesPlayed >= 1) showLeaderboard();
}

void AttackModeTem::offerRefill() {
  const Controller& c = Co();
  // Finding an existing button makes repeated calls harmless, which cancelTap relies on. The
  // negated comparison also turns the offer down when either amount is not a number.
  if (rt::world().find(myRefillButton) || c.TotalBattlesPlayed < 2 || !(c.ElectricPower < c.ElectricLimit))
    return;
  myRefillButton =
      rt::world()
          .create<FillElectricityButton>(FillElectricityButton::homeX, y + FillElectricityButton::idleDy,
                                         FillElectricityButton::homeDepth)
          ->id;
}

void AttackModeTem::showLeaderboard() {
  if (!online()) {
    // Calling this again while offline keeps the plate that is already there instead of stacking a
    // second one.
    if (!rt::world().find(myOfflinePlate))
      myOfflinePlate = rt::world()
                           .create<connectionError>(connectionError::homeX, connectionError::homeY,
                                                    connectionError::homeDepth)
                           ->id;
    return;
  }
  if (!webTimeKnown()) return;  // a growth step rebuilds the block once the time is known
  // The order matters: the rows must exist before they are ranked, and the plates are chosen from
  // the finished ranking. Saving comes last so that it covers the changes of the steps before it.
  makeLeaderboardPlayers();
  firstLeaderboardRanking();
  rebuildLeaderboardPlates();
  Co().Saving();
}

void AttackModeTem::firstLeaderboardRanking() {
  Controller& c = Co();
  // A flag value of 1 asks for one ranking; it is cleared here and stored by the Saving call at
  // the end of showLeaderboard.
  if (c.PvPLeaderboardNameSort != 1) return;
  rt::world().forEach<AttackModeButton>([](AttackModeButton& b) { b.rerankPvPLeaderboard(); });
  c.PvPLeaderboardNameSort = 0;
}

void AttackModeTem::removeLeaderboard() {
  if (rt::Instance* plate = rt::world().find(myOfflinePlate)) plate->destroy();
  myOfflinePlate = rt::noInstance;
  rt::world().destroyAll<leaderboardPlate>();
}

void AttackModeTem::rebuildLeaderboardPlates() {
  // Clearing first keeps a rebuild from doubling the plates, and it also takes away the offline
  // plate.
  removeLeaderboard();
  rt::World& w = rt::world();
  w.forEach<AttackModeButton>([](AttackModeButton& b) { b.rerankPvPLeaderboard(); });
  const Controller& c = Co();
  // Row 0 of the ranking is the player. With TotalPvpNamesShow at 4, a player in place 3 appears
  // among positions 1 to 5, while a player in place 9 gets positions 1 to 4 and then their own
  // plate in slot 5.
  const int myPlace = wholeField(c.PvpLeaderboardActualRanking[0]);
  const int shown = myPlace >= 5 ? wholeField(c.TotalPvpNamesShow) : wholeField(c.TotalPvpNamesShow) + 1;
  auto plate = [&](int row, int position) {
    auto* p = w.create<leaderboardPlate>(leaderboardPlate::homeX, leaderboardPlate::firstY,
                                         leaderboardPlate::homeDepth);
    p->idd = row;
    p->placeID = position;
    p->Mine = row == 0;
  };
  // The outer loop goes by position, so plates are made from the top place down whatever order the
  // rows are stored in. Rows sharing a position would each get a plate.
  for (int position = 1; position <= shown; ++position)
    for (int row = 0; row <= lastLeaderboardRow; ++row)
      if (wholeField(c.PvpLeaderboardActualRanking[row]) == position) plate(row, position);
  if (myPlace >= 5) plate(0, shown + 1);
}

void AttackModeTem::closePanel() {
  // The plates and buttons are separate instances, so they have to be removed here before the base
  // class closes the sheet.
  removeLeaderboard();
  rt::World& w = rt::world();
  if (rt::Instance* b = w.find(myRefillButton)) b->destroy();
  if (rt::Instance* b = w.find(myFindButton)) b->destroy();
  myRefillButton = myFindButton = rt::noInstance;
  temParent::closePanel();
}

void AttackModeTem::onPanelGone() {
  // This undoes the Busy set in onCreate; without it the main screen would keep that state after
  // the lobby is gone.
  setMainScreenState(Focus::Wait);
  destroy();
}

void AttackModeTem::onDraw(rt::Draw& d) {
  // The veil is drawn first so that it darkens what lies behind the sheet and not the sheet
  // itself.
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_attackModeTem, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  // With TutorialAttack at any value but 0, the sheet appears without name, rank and crown bar.
  if (Co().TutorialAttack == 0) drawPlayer(d);
  if (WaitingForPlayers == 1) {
    d.setFont(Font::font23);
    d.setHalign(rt::HAlign::center);
    draw_outline(d, x, y + waitingDy, WaitingText);
  }
}

void AttackModeTem::drawPlayer(rt::Draw& d) {
  const Controller& c = Co();
  d.setHalign(rt::HAlign::center);
  if (!c.myName.empty()) {
    // The icon stands 8 points further left per character; a name of wide letters is
    // written smaller so that it stays clear of the icon and inside the sheet.
    const double iconX = 320 - 8 * double(rt::characterCount(c.myName));
    // The name is centred on x, so its room is twice the distance from x to the icon's right edge
    // plus the gap. Ten characters put the icon at 240 and that edge at 240 + 18 + 4 = 262, giving
    // 2 * (x - 262), capped at 440.
    const double room = std::min(nameRoom, 2 * (x - (iconX + iconHalf + nameIconGap)));
    d.setFont(fontFitting(c.myName, room, {Font::font27, Font::font23, Font::font18, Font::font14}));
    draw_outline2AsTyped(d, x, y + nameDy, c.myName, rt::Colour{green});
    d.sprite(spr_playerIcons, iconFrame, {iconX, y + nameIconDy}, {.scale = rt::uniform(iconScale)});
  }
  if (c.myCrownsRank >= 1)
    d.sprite(myRankSpr, 0, {x, y + badgeDy}, {.scale = rt::uniform(badgeSize * badgeScale)});
  d.setFont(Font::font27);
  draw_outline2(d, x, y + rankDy, RankText, rt::Colour{RankTextColor});
  d.sprite(spr_nextRankTxt, 0, {x, y + captionDy});
  d.sprite(spr_crownBarBack, 0, {x, y + barDy});
  const double width = crownBarWidth(c.myActualCrowns, c.myCrownsRank);
  // The strip is placed by its top left corner, hence half of its height of 38 is taken off the
  // bar's centre line. An empty bar is skipped.
  if (width > 0) d.spriteStretched(spr_crownBarGreen, 0, {barLeft, y + barDy - barHigh / 2, width, barHigh});
  d.setFont(Font::font23);
  draw_outline(d, x, y + barDy, realText(c.myActualCrowns));
  // Drawn after the bar so that the crown covers its left end.
  d.sprite(spr_attackTemCrown, 0, {barLeft - 10, y + barDy});
}
