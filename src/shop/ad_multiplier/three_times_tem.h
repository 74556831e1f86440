#pragma once
// The multiplier panel: the ladder's cups and bar, the step and its time left, the
// three-video combo toward a chest, and the video and gem buttons that take a step.
#include "shop/adverts/ad_tem_parent.h"

class threeTimesTem : public AdTemParent {
 public:
  static constexpr double homeDepth = -35, buttonDepth = -37;
  static constexpr double restY = 555, offersRise = 80;  // the offers make it sit higher
  static constexpr double watchBelowPlace = 38;
  static constexpr double infernoY = 1195, infernoDepth = -36;
  static constexpr const char* offerPlace = "3xAdTem";  // the banners' OfferBannerPlace
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  // The gem button, any offer banner, the video button, then the close button and the exit.
  void closePanel() override;
  void onPanelLanded() override { showAdMultiplierButtons(); }
  // The play screen takes taps again; a full combo then opens its bonus.
  void onPanelGone() override;

  enum Timer { chestFlash = 0, chestShine = 1 };
  static constexpr rt::TimerSlots timers = AdTemParent::timers.with({chestFlash, chestShine});

  // The close button, the gem button once a step was ever taken, the video button, and
  // the offer.
  void showAdMultiplierButtons();
  void refreshAdMultiplierBar();
  // Once the offers are on, one banner: the inferno or the super-sale banner ("3xAdTem").
  void showAdMultiplierOffer();
  // The third step ever: the panel and its buttons rise at once to where the panel sits
  // from then on.
  void riseForOffers();
  // The inferno offer bought: the panel, its video button and its close button move down by
  // the room its banner took; the gem button stays where it is.
  void makeRoomAfterInfernoOffer();

  int GreenBarPoints = 0;
  rt::InstanceId myVideoButton = rt::noInstance, myGemButton = rt::noInstance;

 private:
  void drawLadder(rt::Draw& d);
  void drawCombo(rt::Draw& d);
  double chestX() const { return x; }
  double chestY() const { return y - 5; }
};
