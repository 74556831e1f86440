// The battle controller's opening: focus, the battle's objects, the opponent's name and
// badge, and the battle display's treasure and electricity.
//
// Later work, with the strikes and the result: the crowns at stake, the floor hit points,
// the battle stars and their bursts, the end rule and the booking of the result, the first
// battle's tutorial box, the super-sale countdown and the trailing electricity bar. Until
// then the battle opens straight into Wait.
#include "attack/enemy_vegas.h"

#include <algorithm>

#include "attack/crown_rank.h"
#include "attack/end_attack_button.h"
#include "attack/enemy_tower_controll.h"
#include "attack/fake_upgrade_button.h"
#include "attack/player_names.h"
#include "presentation/fonts.h"
#include "presentation/screen_shake.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {

constexpr int badgeRank = 1;  // "Bronze I", the badge an opponent shows when its draw has none
constexpr double badgeCrownsSpread = 30;
const rt::Colour treasureGreen{65280};
constexpr double barX = 32, barY = 1209, barWide = 658, barHigh = 40;

}  // namespace

void EnemyVegas::onCreate() {
  depth = -32;
  BattleEnded = 0;
  BattleStarted = 0;
  State = Focus::Wait;
  spawnBattleObjects();
  EnemyName = "Name";
  drawOpponentName();
  RankSpr = crownRank(badgeRank).badge;
  pickOpponentBadge();
}

// The floor's strike targets and the hammer come with the strikes (later work).
void EnemyVegas::spawnBattleObjects() {
  rt::World& w = rt::world();
  w.create<harlemShake>(0, 0, 0);
  if (Co().TutorialAttack != 1) w.create<EndAttackButton>(0, 0, 0);
  const EnemyTowerControll* hotel = w.first<EnemyTowerControll>();
  const int floors = hotel ? hotel->totalFloors : 0;
  for (int i = 0; i <= floors; ++i) w.create<fakeUpgradeButton>(0, 0, 0)->idd = i;
}

void EnemyVegas::drawOpponentName() {
  EnemyName = ::drawOpponentName();
  if (Co().TutorialAttack == 1) EnemyName = "Tutorial Bot";
}

// A badge near the player's own crowns; a draw outside the ranked table keeps Bronze I.
void EnemyVegas::pickOpponentBadge() {
  const double mine = Co().myActualCrowns;
  double crowns = rt::roundNearest(tower::uniform(mine - badgeCrownsSpread, mine + badgeCrownsSpread));
  if (crowns < 0) crowns = 1;
  const double rank = rt::roundNearest(crowns / 100);
  if (rank >= 1 && rank <= lastCrownRank) RankSpr = crownRank(int(rank)).badge;
}

void EnemyVegas::onDraw(rt::Draw& d) {
  if (BattleEnded != 0) return;
  const Controller& c = Co();
  const double top = c.TheNotchY;
  d.sprite(spr_clanIcon1, 0, {52, top + 50});
  d.sprite(RankSpr, 0, {52, top + 50}, {.scale = {0.75, 0.75}});
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::left);
  draw_outline2(d, 100, top + 18, EnemyName + "'s Treasure", treasureGreen);
  d.sprite(spr_mainCashDraw, 0, {118, top + 62}, {.scale = {0.5, 0.5}});
  const EnemyTowerControll* hotel = rt::world().first<EnemyTowerControll>();
  if (hotel) draw_outline(d, 140, top + 50, "+" + hotel->rewardText);

  const double limit = c.ElectricLimit > 0 ? c.ElectricLimit : 1;
  const double filled = std::clamp(barWide / limit * c.ElectricPower, 0.0, barWide);
  d.spritePart(spr_electricBarBlue, 0, {0, 0, filled, barHigh}, {barX, barY});
  d.sprite(spr_electricityIcon, 0, {barX + 10, barY + barHigh / 2});
  d.setHalign(rt::HAlign::center);
  draw_outline(d, 360, barY + 8, realText(rt::roundNearest(c.ElectricPower)));
}
