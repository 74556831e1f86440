#pragma once
// The name panel: the player gets a guest name and a random icon at once, may type a name
// of their own in the device's text dialog and steps through the ten icons with two arrows.
#include <string>

#include "presentation/shown_later.h"
#include "presentation/tem_parent.h"
#include "runtime/draw/view.h"

constexpr int playerIconCount = 10;
// Names are counted in characters, so a name in any script gets the same room.
constexpr int longestPlayerName = 19;
bool playerNameTooLong(const std::string& name);
// A name the text dialog confirmed, by the same rules wherever it is typed: too long, it is
// refused with a message and nothing changes; otherwise it becomes myName, is reported
// with the note after it, and saved. True when taken.
bool takeTypedName(const std::string& typed, const std::string& reportNote = "");
// The icon one step back (-1) or forward (+1), wrapping round the ten.
int steppedPlayerIcon(int icon, int step);

class EnterYourNameTem : public temParent {
 public:
  static constexpr double homeX = rt::screenMidX, homeDepth = -40, restY = 550;
  static constexpr double nameBandTop = 505, nameBandBottom = 750;
  static constexpr double nameDy = -6, iconDy = -132, closeX = 572, closeDy = -308;

  void onCreate() override;
  void onGlobalTap() override;
  void onDialogReply(const rt::DialogReply& r) override;
  void onDraw(rt::Draw& d) override;
  void onPanelLanded() override;
  void closePanel() override;
  void onPanelGone() override;

  void refreshNameIcon();
  // Takes a name the dialog confirmed: refused with a message when too long.
  void acceptName(const std::string& typed);

  std::string Name;
  int pendingRequest = 0;  // the open text dialog's id; 0 when none is open
  int iconNumber = 0;
  int iconFrame = 0;
  rt::InstanceId myOkButton = rt::noInstance, myLeftArrow = rt::noInstance, myRightArrow = rt::noInstance;
};

class EnterNameOkButton : public ShownLater {
 public:
  static constexpr double homeDepth = -41, panelDy = 288;
  void onCreate() override;
  void onTap() override;
};

class myIconChooseArrow : public ShownLater {
 public:
  static constexpr double homeDepth = -41, panelDy = -130, leftX = 250, rightX = 470;
  void onCreate() override;
  void onTap() override;

  int number = 1;  // 1 the left arrow (a step back), 2 the right one

 private:
  void onShow() override;
};
