// The gallery's renovation screens past the panel: the gem finish's confirmation, the skip
// video's offer and the cover fading from the rebuilt tower.
#include "gallery/gallery_steps.h"
#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/renovation/prestiging_fade_in.h"
#include "shop/time_skips/prestige_build_ad.h"

namespace {

using namespace gallery;

void renovationFinishConfirm(GalleryGame& g) {
  openRunningRenovation(g);
  g.tap(PrestigeBuildWIthGems::homeX, PrestigeBuildWIthGems::homeY);
  g.stepUntil(
      [&] {
        const auto* p = g.first<ConfirmPurchaseBuildPrestige>();
        return p && p->Phase == temParent::atRest;
      },
      60, "the renovation's confirm popup");
  g.step(5);
}

void renovationSkipOffer(GalleryGame& g) {
  openRunningRenovation(g);
  g.tap(PrestigeBuildAd::homeX, PrestigeBuildAd::homeY);
  g.need<PrestigeAdTem>("the renovation skip offer");
  g.step(30);
}

// A finished renovation started from its panel: the tower rebuilt under the fading cover.
void renovationFadeIn(GalleryGame& g) {
  openFinishedRenovation(g);
  g.tap(360, 1032);
  g.stepUntil([&] { return g.first<PrestigingFadeIn>() != nullptr; }, 400, "the fading cover");
  g.stepUntil([&] { return g.first<PrestigingFadeIn>()->Alpha < 0.6; }, 100, "the cover half faded");
}

const GalleryScreen screens[] = {
    {"renovation_finish_confirm", renovationFinishConfirm},
    {"renovation_skip_offer", renovationSkipOffer},
    {"renovation_fade_in", renovationFadeIn},
};

}  // namespace

GalleryShelf growthScreens() { return {std::begin(screens), std::end(screens)}; }
