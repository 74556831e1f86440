/*
 * Runs a callback over the panels that an instant gem shop holds or gives back. Both tables store
 * pointers to one template, so the walk itself needs no panel types. Panels of the first table are
 * tried on every call, those of the second only when their place matches placeID, and the panel
 * behind Par comes last. A panel reached in two of these ways gets the callback twice, so the
 * callback must bear repeating.
 */
#include "shop/instant_shop/instant_shop_hosts.h"

#include "attack/shields/artifacts_tem.h"
#include "growth/building/build_window.h"
#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/manager/manager_tem.h"
#include "growth/marketing/marketing_tem.h"
#include "runtime/core/world.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/sales/fun_sales_tem.h"
#include "shop/window/shop_tem.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/offline/idle_manager.h"

namespace {

using HostFn = std::function<void(FocusPanel&)>;

template <class Kind>
bool eachOf(const HostFn& fn) {
  bool any = false;
  rt::world().forEach<Kind>([&](Kind& k) {
    fn(k);
    any = true;
  });
  return any;
}

// Found by their existence, whoever opened the shop.
constexpr bool (*byExistence[])(const HostFn&) = {
    eachOf<MarketingTem>,
    eachOf<shopTem>,
    eachOf<ConfirmPurchaseBuildPrestige>,
    eachOf<ConfirmPurchaseBuildFloor>,
    eachOf<UpgradeTem>,
    eachOf<buildWindow>,
};

// Named by the caller's placeID. A host its caller holds itself is only given back.
struct PlaceHost {
  InstantShopPlace place;
  bool (*each)(const HostFn&);
  bool heldByShop;
};
// A place without a row, such as attackLobby, adds no host here and leaves the search to the other
// two ways.
constexpr PlaceHost byPlace[] = {
    {InstantShopPlace::idle, eachOf<IdleManager>, true},
    {InstantShopPlace::manager, eachOf<ManagerTem>, true},
    {InstantShopPlace::shieldBuy, eachOf<ArtifactsTem>, false},
    {InstantShopPlace::goldChest, eachOf<VipCustomerTem>, true},
    {InstantShopPlace::funSales, eachOf<funSalesTem>, true},
};

}  // namespace

bool forEachInstantShopHost(const InstantShopTem& shop, HostUse use, const HostFn& fn) {
  bool any = false;
  // The call stands left of the || so that it runs even after a host was found; the other way
  // round, the first hit would keep the later panels from being visited.
  for (auto each : byExistence) any = each(fn) || any;
  for (const PlaceHost& p : byPlace)
    if (shop.placeID == p.place && (p.heldByShop || use == HostUse::giveBack)) any = p.each(fn) || any;
  if (FocusPanel* par = rt::world().find<FocusPanel>(shop.Par)) {
    fn(*par);
    any = true;
  }
  return any;
}
