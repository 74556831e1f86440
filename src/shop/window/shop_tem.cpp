/*
 * Builds the shop window, swaps the cards of its tabs and takes everything down again. onCreate
 * makes the parts that last, such as the close and tab buttons, and leaves the first cards to a
 * timer. showTab sets CurrentTab before rebuilding, because createTabCards reads it to choose the
 * cards. State acts as the window's lock: shopWaits lets taps and scrolling through only while it
 * is Wait.
 */
#include "shop/window/shop_tem.h"

#include <string>

#include "growth/manager/manager_card.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/chests/free_treasure_chest.h"
#include "shop/chests/shop_chest_cards.h"
#include "shop/offers/most_popular_sale.h"
#include "shop/offers/next_purchase_tag.h"
#include "shop/window/daily_rewards_shop_icon.h"
#include "shop/window/orginal_gems_card_button.h"
#include "shop/window/shop_menu_button.h"
#include "state/controller.h"

namespace {

constexpr double closeX = 660, closeY = 270, closeScale = 0.85;
constexpr double shortcutX = 80, shortcutY = 280, shortcutDepth = -35;
constexpr int gemCards = 4, chestSlots = 4;

// The backdrop under the cards, the bands and the title frame over them.
struct Stamp {
  // Both are pointers to ArtSUK fields, which onStep reads through Art() each time it stamps the
  // picture.
  int ArtSUK::*layer;
  int ArtSUK::*type;
  double x, y;
};
constexpr Stamp stamps[] = {
    {&ArtSUK::SnameM30, &ArtSUK::ShopTemP, 0, 0},
    {&ArtSUK::SnameM33, &ArtSUK::ShopYellowTopBackP, 0, 0},
    {&ArtSUK::SnameM33, &ArtSUK::ShopBottomUIP, 0, 1280},
    {&ArtSUK::SnameM33, &ArtSUK::ShopTitleP, shopTem::titleX, shopTem::titleY},
    {&ArtSUK::SnameM33, &ArtSUK::NextPurchaseTagP, 262, 183},
    {&ArtSUK::SnameM33, &ArtSUK::MegaNextPurchaseTagP, 452, 183},
};
constexpr double bonusCaptionX = 488, bonusCaptionY = 172;

// The tag picture of each purchase bonus.
struct TagLook {
  const char* tag;
  int picture;
};
constexpr TagLook tagLooks[] = {{"x50", spr_megaPurchaseTag}};

template <class T>
T* createCard(double x, double y, double depth, int idd) {
  // idd is written only after create returns, so code that runs inside create still sees the
  // default; cards read it from onShow onward.
  T* card = rt::world().create<T>(x, y, depth);
  card->idd = idd;
  return card;
}

}  // namespace

bool shopWaits() { return windowWaits<shopTem>(); }

void shopTem::onCreate() {
  rt::World& w = rt::world();
  CanClickButtons = false;
  arm(enableButtons, enableFrames);
  State = Focus::Wait;
  // Needed here because the gem counter opens the shop without changing the main screen's focus,
  // unlike the bottom button.
  setMainScreenState(Focus::Busy);
  CurrentTab = ShopTab::sales;
  X_Button2* close = w.create<X_Button2>(closeX, closeY, 0);
  close->image_xscale = close->image_yscale = closeScale;
  close->depth = panelDepth;
  // The two sides hold each other's ids: the button gets the window's, and the window keeps the
  // button's so closePanel can find it.
  close->specialID = id;
  myXButton = close->id;
  for (const ShopTabRow& r : shopTabs)
    w.create<shopMenuButton>(r.buttonX, r.buttonY, panelDepth)->idd = r.tab;
  ShopTitleSpr = shopTabRow(ShopTab::sales)->titleSpr;
  if (Co().DailyRewardsUnlocked == 1) w.create<DailyRewardsShopIcon>(shortcutX, shortcutY, shortcutDepth);
  refreshShopTag();
  x = homeX;
  y = homeY;
  depth = panelDepth;
  MegaPackCreated = false;
  // The sales cards are built when this timer fires, so the window stands without cards until
  // then.
  arm(firstBuild, firstBuildFrames);
}

// Stamped pictures live two frames: they are emitted again every frame.
void shopTem::onStep() {
  const ArtSUK& art = Art();
  for (const Stamp& s : stamps) emitParticles(art.*s.layer, s.x, s.y, art.*s.type);
}

void shopTem::onTimer(int slot) {
  switch (slot) {
    case enableButtons: CanClickButtons = true; break;
    case firstBuild: buildShopTab(); break;
    default: FocusPanel::onTimer(slot);
  }
}

// Beside the stamped next-purchase tag, what its bonus card gives.
void shopTem::onDraw(rt::Draw& d) {
  d.sprite(ShopTitleSpr, 0, {titleX, titleY});
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::left);
  draw_outline(d, bonusCaptionX, bonusCaptionY, std::string(purchaseBonusTime) + " booster");
}

void shopTem::showTab(ShopTab tab) {
  // A number that is no tab keeps the old title, but the cards are still cleared and
  // createTabCards then builds none.
  if (const ShopTabRow* row = shopTabRow(tab)) ShopTitleSpr = row->titleSpr;
  CurrentTab = tab;
  buildShopTab();
}

// A purchase answered while a window over the shop holds it rebuilds the tab under that
// window: the shop stays held until the window gives it back.
void shopTem::buildShopTab() {
  const Focus held = State;
  State = Focus::Busy;
  // Must come before createTabCards: it destroys cards by type, so run afterwards it would remove
  // the new ones too.
  clearShopTab();
  createTabCards();
  State = held;
}

void shopTem::createTabCards() {
  const Controller& c = Co();
  switch (CurrentTab) {
    case ShopTab::sales:
      for (SalesCardId card : salesBuildOrder) {
        if (!salesCardBuilt(card)) continue;
        // Stays true when the player moves to another tab and the card is destroyed; onCreate sets
        // it back to false.
        if (card == SalesCardId::megaPack) MegaPackCreated = true;
        rt::world().create<MostPopularSale>(x, y, MostPopularSale::cardDepth)->idd = card;
      }
      break;
    case ShopTab::gems:
      for (int n = 1; n <= gemCards; ++n)
        createCard<OrginalGemsCardButton>(x, y, OrginalGemsCardButton::cardDepth, n);
      break;
    case ShopTab::chests:
      for (int slot = 1; slot <= chestSlots; ++slot)
        createCard<chestBuyButton>(x, y, shopChestCardDepth, slot);
      rt::world().create<FreeTreasureChest>(x, y, shopChestCardDepth);
      // The gold card offer joins the chests only between its unlock and the moment the card is
      // on.
      if (c.GoldCreditCardUnlocked == 1 && c.GoldCreditCardOn != 1)
        rt::world().create<GoldCard_ChestAD>(x, y, shopChestCardDepth);
      break;
    case ShopTab::managers:
      createCard<managerCard>(managerCard::homeX, managerCard::homeY, managerCard::homeDepth, 1);
      break;
  }
}

void shopTem::clearShopTab() {
  // Covers the card types of all the tabs, whichever was shown. A new type created in
  // createTabCards has to be added here, or its cards would stay behind on the next tab and after
  // closing.
  rt::world().destroyAll<OrginalGemsCardButton>();
  rt::world().destroyAll<MostPopularSale>();
  rt::world().destroyAll<managerCard>();
  rt::world().destroyAll<chestBuyButton>();
  rt::world().destroyAll<FreeTreasureChest>();
  rt::world().destroyAll<GoldCard_ChestAD>();
}

void shopTem::refreshShopTag() {
  const std::string& tag = Co().NextPurchaseTag;
  for (const TagLook& t : tagLooks) {
    // A tag without a row in tagLooks changes nothing, so the picture set before it stays.
    if (tag != t.tag) continue;
    NextTagSpr = t.picture;
    ParticleRestyle look;
    look.picture = t.picture;
    // The tag is stamped as a particle from onStep, so its picture is changed on the particle type
    // that those stamps emit.
    restyleParticleType(Art().MegaNextPurchaseTagP, look);
  }
}

void shopTem::closePanel() {
  rt::world().destroyAll<DailyRewardsShopIcon>();
  // Looked up by id, so a close button that is already gone is simply skipped.
  if (rt::Instance* close = rt::world().find(myXButton)) close->destroy();
  rt::world().destroyAll<shopMenuButton>();
  clearShopTab();
  // The main screen gets its focus back after handBackFrames, not at once, so it stays held for a
  // moment after the shop has gone.
  resumeMainScreenIn(handBackFrames);
  destroy();
}
