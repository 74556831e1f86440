/*
 * Opens, draws and closes the season panel and creates the separate instances that make up its
 * rows and buttons. Opening takes the focus from the main screen at once, but the contents come
 * two frames later from the buildRows timer. From then on onStep emits the backgrounds as
 * particles while onDraw adds the texts and the star bar over them. The rows and buttons ask
 * whether this panel waits before they react, so its State decides whether the whole window takes
 * input. closePanel must remove each kind of instance that buildSeasonRows creates.
 */
#include "journey/season_pass/season_pass_tem.h"

#include <algorithm>

#include "journey/season_pass/season_items.h"
#include "journey/season_pass/season_pass_rows.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/offers/credit_card_popup.h"
#include "state/controller.h"

namespace {
constexpr double backY = 313, bottomY = 1280;
constexpr double nextTierX = 598, nextTierY = 366, barX = 185, barY = 362, barPerStar = 16.8, barHigh = 38;
constexpr double starsX = rt::screenMidX, starsY = 364, timeX = 612, timeY = 207;
constexpr int showFrames = 2;

}  // namespace

void seasonPassTem::onCreate() {
  depth = panelDepth;
  visible = false;
  State = Focus::Wait;
  setMainScreenState(Focus::Busy);
  arm(buildRows, showFrames);
}

void seasonPassTem::onTimer(int slot) {
  // Other slots belong to the base panel and must reach it.
  if (slot != buildRows) return FocusPanel::onTimer(slot);
  stamping_ = true;
  buildSeasonRows();
  visible = true;
}

void seasonPassTem::buildSeasonRows() {
  rt::World& w = rt::world();
  w.create<BottomCloseButton>(BottomCloseButton::homeX, BottomCloseButton::homeY, panelDepth);
  w.create<seasonGoldCardButton>(seasonGoldCardButton::homeX, seasonGoldCardButton::homeY,
                                 seasonGoldCardButton::buttonDepth);
  const double rows = SeasonPassBlueBox::rowDepth;
  for (int title = 1; title <= 2; ++title) w.create<SeasonTitles>(0, 0, rows)->idd = title;
  // Each tier gets three instances sharing one idd; Gold is what tells the premium box from the
  // free one. They are created at 0, 0 and find their own place when they show.
  for (int t = 1; t <= seasonTiers; ++t) {
    w.create<SeasonPassBlueBox>(0, 0, rows)->idd = t;
    auto* premium = w.create<SeasonPassBlueBox>(0, 0, rows);
    premium->idd = t;
    premium->Gold = 1;
    w.create<SmallSeasonPoint>(0, 0, rows)->idd = t;
  }
}

void seasonPassTem::onStep() {
  if (!stamping_) return;
  emitParticles(Art().SnameM40, 0, backY, Art().SeasonPassBackP);
  emitParticles(Art().SnameM46, 0, 0, Art().SeasonPassTopBackP);
  emitParticles(Art().SnameM46, 0, bottomY, Art().SeasonPassBottomUIP);
}

void openSeasonGoldCardOffer() {
  seasonPassTem* panel = rt::world().first<seasonPassTem>();
  // A panel already Busy has a popup over it, so a second tap cannot stack another offer.
  if (!panel || panel->State != Focus::Wait) return;
  rt::world().create<CreditCardPopUp>(0, 0, 0)->placeID = GoldCardPlace::SeasonPass;
  panel->State = Focus::Busy;
}

// Minutes appear only when no days are left, and parts that are zero drop out: 2 days, 0 hours and
// 40 minutes give "2d ", and all zeros give an empty text.
std::string seasonTimeLeftText(double days, double hours, double mins) {
  std::string s;
  if (days > 0) s += std::to_string(int(days)) + "d ";
  if (hours > 0) s += std::to_string(int(hours)) + "h ";
  if (mins > 0 && days <= 0) s += std::to_string(int(mins)) + "m ";
  return s;
}

void seasonPassTem::onDraw(rt::Draw& d) {
  if (!visible) return;
  const Controller& c = Co();
  const bool allUnlocked = c.RewardTiersUnlocked >= seasonTiers;
  // With 4 tiers unlocked this shows 5; once all are unlocked it stays at the last tier.
  const int next = std::min(int(c.RewardTiersUnlocked) + 1, seasonTiers);
  const double stars = std::clamp(c.SeasonStars, 0.0, double(seasonTierStars));
  d.setFont(Font::font35);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, nextTierX, nextTierY, std::to_string(next));
  // The bar is cut from the picture's left edge: 5 stars show 84 px and 20 show 336.
  if (!allUnlocked) d.spritePart(spr_seasonPassTierBar, 0, {0, 0, barPerStar * stars, barHigh}, {barX, barY});
  d.setFont(Font::font27);
  draw_outline(d, starsX, starsY, std::to_string(int(stars)) + "/20");
  draw_outline(d, timeX, timeY, seasonTimeLeftText(c.SeasonPassDays, c.SeasonPassHours, c.SeasonPassMins));
}

void seasonPassTem::closePanel() {
  rt::world().destroyAll<SmallSeasonPoint>();
  rt::world().destroyAll<SeasonPassBlueBox>();
  rt::world().destroyAll<seasonGoldCardButton>();
  rt::world().destroyAll<SeasonTitles>();
  rt::world().destroyAll<BottomCloseButton>();
  resumeMainScreenIn(handBackFrames);
  destroy();
}

void BottomCloseButton::onCreate() {
  ShownLater::onCreate();
  sprite_index = spr_seasonCloseButton;
}

void BottomCloseButton::onTap() {
  if (!visible || !windowWaits<seasonPassTem>()) return;
  rt::world().first<seasonPassTem>()->closePanel();
}

void seasonGoldCardButton::onCreate() {
  ShownLater::onCreate();
  sprite_index = spr_seasonGoldCardButton;
}

void seasonGoldCardButton::onTap() {
  // The focus check sits in openSeasonGoldCardOffer, which premium boxes call as well.
  if (visible) openSeasonGoldCardOffer();
}
