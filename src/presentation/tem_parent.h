#pragma once
// The slide-in popup: it drops in from above, overshoots, bounces back and settles while it
// fades in and grows; closed, it lifts a little and falls out below the screen.
#include "presentation/focus_panel.h"

class X_Button2;

class temParent : public FocusPanel {
 public:
  void onCreate() override { initPanelSlide(); }
  void onStep() override { stepPanelSlide(); }

  // The three hooks of a popup. closePanel: remove the buttons, then call this one, which
  // removes the close button, plays the closing sound and starts the exit.
  void closePanel() override;
  virtual void onPanelLanded() {}            // create the buttons, usually the close button
  virtual void onPanelGone() { destroy(); }  // give focus back, then destroy

  enum PanelPhase {
    drop = 1,
    bounceUp = 2,
    settle = 3,
    atRest = 4,
    exitRequested = 10,
    lift = 11,
    fallOut = 12
  };

  double TargetY = 550;  // rest position; each popup sets its own after initPanelSlide
  double sped = 70, startSped = 70;
  int CurrentlyMoving = 0;
  double Recoil = 100;
  int Phase = drop;
  double Alpha = 0, Size = 0.5;  // for the popup's own drawing
  double DarkAlpha = 0;          // its PopupVeil factor
  rt::InstanceId myXButton = rt::noInstance;

 protected:
  void initPanelSlide();
  void stepPanelSlide();
  // The popup's close button, kept in myXButton.
  X_Button2* makeCloseButton(double bx, double by, double scale = 0.85);
};
