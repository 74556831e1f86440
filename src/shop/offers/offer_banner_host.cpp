/*
 * Ties each placeID to the panel that hosts its super-sale banner, and creates or removes the
 * banner such a panel shows. A host passes its placeID to showOfferBanner and the same one to
 * removeOfferBanners; the copy stored on the super-sale banner is what links the two calls.
 */
#include "shop/offers/offer_banner_host.h"

#include <string>

#include "attack/battle/ending_screen_result.h"
#include "growth/building/build_window.h"
#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/offers/inferno_offer_3x_ad.h"
#include "shop/sales/super_sale_ad.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {

template <class Host>
FocusPanel* firstHost() {
  return rt::world().first<Host>();
}

// The flag decides how y is read: 600 for 3xAdTem is an offset from the host's y, while 1107 for
// AttackTemAd is a screen position.
constexpr SuperSalePlace places[] = {
    {"3xAdTem", firstHost<threeTimesTem>, true, 600, -36},
    {"GoldChestAd", firstHost<VipCustomerTem>, true, 565, -41},
    {"AttackTemAd", firstHost<EndingScreenResult>, false, 1107, -41},
    {"Build", firstHost<buildWindow>, false, 957, -41},
};

}  // namespace

const SuperSalePlace* superSalePlace(std::string_view placeID) {
  for (const SuperSalePlace& p : places)
    if (p.placeID == placeID) return &p;
  return nullptr;
}

void showOfferBanner(std::string_view placeID, double x, double infernoY, double infernoDepth) {
  const Controller& c = Co();
  const bool inferno = c.InfernoOfferOn == 1, sale = c.SuperSaleUnlocked == 1;
  if (!inferno && !sale) return;
  rt::World& w = rt::world();
  // A toss that picks an offer that is off is repeated, so a lone live offer still gets its
  // banner. The return above is needed: with both offers off this loop would never end.
  for (;;) {
    if (tower::rng().coin() == 1) {
      if (!inferno) continue;
      w.create<InfernoOffer_3xAD>(x, infernoY, 0)->depth = infernoDepth;
    } else {
      if (!sale) continue;
      w.create<SuperSaleAd>(x, infernoY, SuperSaleAd::bannerDepth)->placeID = std::string(placeID);
    }
    return;
  }
}

void removeOfferBanners(std::string_view placeID) {
  rt::World& w = rt::world();
  w.forEach<SuperSaleAd>([&](SuperSaleAd& s) {
    if (s.placeID == placeID) s.closePanel();
  });
  // Inferno banners carry no placeID, so they all go, whichever host closes.
  w.destroyAll<InfernoOffer_3xAD>();
}
