/*
 * Shows an instant gem shop that blocks one host and resumes the same kind of host on close. Two
 * frames after creation the timer walks a fixed order of candidates, sets the first one found to
 * Busy and records its kind in held_. closePanel uses held_ to look the host up again, so one that
 * has vanished meanwhile is skipped. placeID has to be written before that timer runs and left
 * alone until the close.
 */
#include "shop/instant_shop_tem.h"

#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/manager/manager_tem.h"
#include "growth/marketing/marketing_tem.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/offline/idle_manager.h"

namespace {
IdleManager* offlineReport(const std::string& place) {
  // Both the place and the object must fit: an IdleManager in the world is passed over when the
  // caller gave another place.
  return place == "Idle" ? rt::world().first<IdleManager>() : nullptr;
}
ManagerTem* managerPanel(const std::string& place) {
  return place == "Manager" ? rt::world().first<ManagerTem>() : nullptr;
}
}  // namespace

void InstantShopTem::onCreate() {
  sprite_index = spr_instantShopTem;
  x = 360;
  y = 640;
  depth = shopDepth;  // over every host, whatever depth its opener gave
  X_Button2* close = rt::world().create<X_Button2>(closeX, closeY, 0);
  // One below the shop's own depth, so -61, which draws the button over the panel.
  close->depth = shopDepth - 1;
  close->specialID = id;
  closeButton_ = close->id;
  arm(holdHosts, 2);
}

void InstantShopTem::onTimer(int slot) {
  if (slot != holdHosts) return FocusPanel::onTimer(slot);
  // The order settles who is held when several hosts exist: with a confirm popup and the upgrade
  // panel both present, only the popup turns Busy and only it is resumed.
  if (auto* popup = rt::world().first<FinishConfirmPopup>()) {
    popup->State = Focus::Busy;
    held_ = Held::confirmPopup;
  } else if (ManagerTem* manager = managerPanel(placeID)) {
    manager->State = Focus::Busy;
    held_ = Held::managerPanel;
  } else if (IdleManager* report = offlineReport(placeID)) {
    report->State = Focus::Busy;
    held_ = Held::offlineReport;
  } else if (UpgradeTem* panel = floorPanel()) {
    panel->State = Focus::Busy;
    held_ = Held::upgradePanel;
  } else if (MarketingTem* marketing = rt::world().first<MarketingTem>()) {
    marketing->State = Focus::Busy;
    held_ = Held::marketingPanel;
  } else {
    setMainScreenState(Focus::Busy);
    held_ = Held::mainScreen;
  }
}

void InstantShopTem::onDraw(rt::Draw& d) {
  PopupVeil(d, 1, veil::instantShop);
  drawSelf(d);
}

void InstantShopTem::closePanel() {
  if (rt::Instance* close = rt::world().find(closeButton_)) close->destroy();
  switch (held_) {
    case Held::upgradePanel:
      if (UpgradeTem* panel = floorPanel()) panel->arm(UpgradeTem::regainFocus, handBackFrames);
      break;
    case Held::offlineReport:
      if (IdleManager* report = offlineReport(placeID)) report->arm(IdleManager::regainFocus, handBackFrames);
      break;
    case Held::managerPanel:
      if (ManagerTem* manager = managerPanel(placeID)) manager->arm(ManagerTem::regainFocus, handBackFrames);
      break;
    case Held::marketingPanel:
      if (MarketingTem* marketing = rt::world().first<MarketingTem>())
        marketing->arm(MarketingTem::regainFocus, handBackFrames);
      break;
    case Held::confirmPopup:
      if (auto* popup = rt::world().first<FinishConfirmPopup>())
        popup->arm(FinishConfirmPopup::regainFocus, handBackFrames);
      break;
    case Held::mainScreen: resumeMainScreenIn(handBackFrames); break;
    case Held::nothing: break;
  }
  // Keeps a hold that is still pending from marking a host Busy after the close, when nothing here
  // would release it again.
  disarm(holdHosts);
  destroy();
}
