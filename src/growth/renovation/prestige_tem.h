#pragma once
// The renovation panel: the current rank and the rank after the coming collect with their
// profit factors, the achievements needed, the time bar and the skin bar, over the buttons
// of the renovation's state (buy; finish with gems or skip by video; collect).
#include "presentation/focus_panel.h"
#include "runtime/draw/view.h"

class PrestigeTem : public FocusPanel {
 public:
  static constexpr double panelX = rt::screenMidX, panelY = 640, panelDepth = -35;
  static constexpr double closeX = 650, closeY = 220, closeDepth = -31;
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;  // removes its buttons and hands the play screen back

  // The running renovation's buttons in place of the purchase button.
  void showRunningButtons();
  // The finished renovation's collect button, once.
  void showCollectButton();
  void previewProfitFactor();  // NextPrestigeMultiplier after the coming collect

  rt::InstanceId XButton = rt::noInstance;
  double PrestigeStarNumberNext = 1;  // stars after the coming collect
  double NextPrestigeMultiplier = 3;  // the profit factor after it, as previewed at opening
  int RankFrame = 0, NextRankFrame = 0;
  double RankSize = 1, NextRankSize = 1, RankDrop = 0, NextRankDrop = 0;
  int NextSkinSpr = -1;
  double NextSkinDx = 0;

 private:
  void drawRanks(rt::Draw& d);
  void drawTimeBar(rt::Draw& d);
  void drawSkinBar(rt::Draw& d);
  bool stamping_ = false;
};

// The renovation button's tap: the play screen Busy and the panel opened over it.
PrestigeTem* openRenovationPanel();

// The skin bar of the panel and the result screen: its plate, the bar, the next skin's
// picture and the collects made toward it, centred on y.
void drawRenovationSkinBar(rt::Draw& d, double y, int skinPicture, double skinDx);
