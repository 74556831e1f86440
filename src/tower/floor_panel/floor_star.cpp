// One level of a floor's ladder as the level button buys it: the bar, the stars with
// their gem, the tier-ups and the income factor.
#include <algorithm>
#include <string>

#include "growth/marketing/marketing_button.h"
#include "presentation/art_suk.h"
#include "presentation/screen_shake.h"
#include "presentation/sound.h"
#include "runtime/core/world.h"
#include "state/achievement_progress.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/floor_panel/early_ranks_showcase.h"
#include "tower/floor_panel/level_ladder.h"
#include "tower/floor_panel/solo_upgrade_tems.h"
#include "tower/floor_panel/star_messages.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/hud/diamond.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {
constexpr int h = tower::liveHotel;

void refreshTower(bool tiers) {
  rt::world().forEach<TowerControll>([tiers](TowerControll& t) {
    if (tiers) t.refreshTierArt();
    t.refreshFloorArt();
  });
}

void tierUp(soloUpgradeTems& b, UpgradeTem& p, int f) {
  Controller& c = Co();
  b.countUpgradeMilestones();  // a tier-up level counts twice
  playEffectSound("snd_gotStar");
  playEffectSound("snd_tapSound");
  addScreenShake(3);
  c.FloorStars[h][f] = 0;
  c.BronzeTemLevel[h][f] += 1;
  refreshTower(true);
  p.refreshPanelRank();
  p.refreshPanelTopPlate();
  p.refreshPanelProduct();
  p.refreshPanelStars();
  if (c.EarlyRanksTutorial == 1) {
    c.EarlyRanksTutorial = 0;
    rt::world().create<EarlyRanksShowcase>(0, 0, 0);
  }
  // This must follow the increment above, because tierUpFactor takes the tier just reached: going
  // from tier 1 to 2 asks for 2 and multiplies the floor's fee multiplier by 300.
  raiseFeeMultiplier(f, tierUpFactor(c.BronzeTemLevel[h][f]));
  if (const GoldDraw* gd = rt::world().first<GoldDraw>())
    if (upgradeButton* fb = rt::world().find<upgradeButton>(gd->UpgradeButtonID[f]))
      fb->refreshFloorButtonTier();
}

// The bar is emptied and the ladder moved on before the star is counted, so the next level fills
// towards the new limit. A star within the tier and a tier-up are alternatives: one call raises
// the fee multiplier by one factor, not both.
void star(soloUpgradeTems& b, UpgradeTem& p, int f) {
  Controller& c = Co();
  const ArtSUK& a = Art();
  if (c.MarketingLock == 0) {
    c.MarketingLock = 1;
    rt::world().forEach<marketingButton>([](marketingButton& m) { m.unlockMarketingButton(); });
    c.writeKeysNow({c.MarketingLock});
  }
  p.restartPops();
  // One bundle can earn several stars in the same tap, so its shakes are weaker.
  addScreenShake(b.MultiSaling == 1 ? 1.15 : 1.85);
  grantFlyingGems(1, 675, 752, 1);
  c.TotalGemsGained += 1;
  scr_fireStoreSend("Total Gems Gained", c.TotalGemsGained);
  showStarMessages();
  playEffectSound("snd_gotStar");
  c.StructuresFloorBar[h][f] = 0;
  advanceStarLadder(c.StructuresFloorBarLimit[h][f], c.FloorTotalLevelNext[h][f]);
  c.FloorStars[h][f] += 1;
  // A copy, since tierUp sets the stored count back to 0. Star 3 flashes at x = 200 + 64.9 * 2 =
  // 329.8; a sixth star has no place in the row and becomes the tier-up.
  const double stars = c.FloorStars[h][f];
  if (stars <= ladder::starsPerTier)
    emitParticles(a.SnameM33, 200 + 64.9 * (stars - 1), p.y - 820, a.UpgradeStarShrinkFX);
  emitParticles(a.SnameM33, 130, p.y - 430, a.SProduct_FlashP);
  p.refreshPanelProduct();
  if (stars > ladder::starsPerTier) {
    tierUp(b, p, f);
  } else {
    raiseFeeMultiplier(f, starGrowthFactor(c.BronzeTemLevel[h][f]));
    emitParticles(a.SnameM33, 130, p.y - 430, a.ShineCircleP);
  }
  c.TotalStarsGain += 1;
  countTowardAchievement(c.AchBuildingRankUpgrade, 1);  // every star steps the rank badge up
}
}  // namespace

// Returns 1 when the added level earned a star. With no panel, or on a maxed floor, nothing
// changes and it returns 0. Payment, fee and price are handled by soloUpgradeTems.
int scr_miniUpgrade(soloUpgradeTems& b) {
  UpgradeTem* p = floorPanel();
  Controller& c = Co();
  if (!p) return 0;
  const int f = p->idd;
  if (c.FloorMaxed[h][f] == 1) return 0;
  c.StructuresFloorBar[h][f] += 1;
  c.FloorTotalLevel[h][f] += 1;
  // The level that reaches the cap still runs on below and may earn its star; later calls stop at
  // the maxed flag.
  if (c.FloorTotalLevel[h][f] >= ladder::levelCap) {
    c.FloorMaxed[h][f] = 1;
    p->buildFloorPanelTab();
  }
  // Read before star() moves the ladder, so the bar is measured against the limit it was filling.
  // With 5 of 10 the spark sits at 121 + 478 * 0.5 = 360, and a limit of 0 gives a share of 0
  // instead of a division by zero.
  const double limit = c.StructuresFloorBarLimit[h][f];
  if (b.MultiSaling != 1) {
    const double share = limit > 0 ? std::clamp(c.StructuresFloorBar[h][f] / limit, 0.0, 1.0) : 0;
    emitParticles(Art().SnameM33, 121 + 478 * share, p->y - 611, Art().tapButtonFXP, 3);
  }
  int gotStar = 0;
  if (c.StructuresFloorBar[h][f] >= limit) {
    star(b, *p, f);
    gotStar = 1;
  }
  scr_fireStoreSend("BronzeTem " + std::to_string(f),
                    "TemLv " + realText(c.BronzeTemLevel[h][f]) + " Stars " + realText(c.FloorStars[h][f]));
  return gotStar;
}
