/*
 * Binds the shared gem finish code to its two screens through tables of function pointers. Buttons
 * and popups call through their FinishOwner, and the templates below supply one function per
 * concrete type.
 */
#include "growth/gem_finish/finish_owners.h"

#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/renovation/prestige_tem.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"

namespace {

template <class Kind>
FinishGemButton* firstOf() {
  return rt::world().first<Kind>();
}

template <class Popup>
void openPopup(const FinishGemButton& b) {
  // The popup's onCreate has run before idd is written; that is early enough, as the popup first
  // uses idd when it lands and makes its confirm button.
  auto* p = rt::world().create<Popup>(b.x, b.y, 0);
  p->idd = b.idd;
}

template <class Button>
FinishConfirmButton* createConfirm(double x, double y) {
  return rt::world().create<Button>(x, y, FinishConfirmButton::buttonDepth);
}

bool playScreenTakesTap() {
  return mainScreenWaits() && rt::world().fingerY() > BuildFloorWithGems::topBarBottom;
}

void setRenovationPanelState(Focus state) {
  if (PrestigeTem* panel = rt::world().first<PrestigeTem>()) panel->State = state;
}

}  // namespace

// The header's extern declaration gives this constexpr object external linkage; without it the
// name would be local to this file and the button and popup constructors could not link to it.
constexpr FinishOwner constructionOwner{
    .takesTap = playScreenTakesTap,
    .setState = setMainScreenState,
    .gemButton = firstOf<BuildFloorWithGems>,
    .openPopup = openPopup<ConfirmPurchaseBuildFloor>,
    .popupSprite = spr_confirmPurchaseBuildFloor,
    .createConfirmButton = createConfirm<BuildFloorGemsConfirm>,
};

constexpr FinishOwner renovationOwner{
    .takesTap = windowWaits<PrestigeTem>,
    .setState = setRenovationPanelState,
    .gemButton = firstOf<PrestigeBuildWIthGems>,
    .openPopup = openPopup<ConfirmPurchaseBuildPrestige>,
    .popupSprite = spr_confirmPurchaseBuildPrestige,
    .createConfirmButton = createConfirm<BuildPrestigeGemsConfirm>,
};
