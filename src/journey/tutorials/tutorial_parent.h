#pragma once
// The life every tutorial box shares: it fades in, pops its panel, types its message (or
// shows its picture), waits for a tap, fades out and hands the screen on.
#include <string>

#include "runtime/core/instance.h"

namespace rt {
class Draw;
}

class TutorialParent : public rt::Instance {
 public:
  void onCreate() override;  // a box's own onCreate calls it first
  void onTimer(int slot) override;
  void onGlobalTap() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { raisePresence = 0, popBoxPanel = 1, typeNextLetter = 2, allowTap = 3, fadeOutBox = 4 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({raisePresence, popBoxPanel, typeNextLetter, allowTap, fadeOutBox});
  static constexpr int typingFrom = 40, fadeFrom = 3;

  double txtSpeed = 1;     // frames per typed letter
  double temSpeed = 0.87;  // the panel pop's size step
  double PersonAlpha = 0;  // presence; its fall below 0 ends the box
  double TemSize = 0, TemAlpha = 0;
  int TemAnimationPhase = 1;  // pop phase 1 to 4
  int Fading = 0;
  std::string Text_In;   // the page, "#" breaking lines
  std::string Text_Out;  // the letters typed so far
  int TextPosition = 1;  // 1-based index of the next letter
  int TextEnded = 0;
  int GlobalTestPhase = 1;  // the page of a two-page box
  int canExit = 0;          // picture boxes: a tap may dismiss it

  bool isTextBox() const { return textBox_; }

  // Where the box draws; a box moves or scales them in its own onCreate.
  double boxY = 1010, boxScale = 1;
  double pictureY = 1010;
  double textX = 80, textY = 935;

 protected:
  void startTextBox(std::string page1, std::string page2 = {});
  // A picture box shows its picture with one line that explains it.
  void startPictureBox(int picture, double pictureScale, int tapDelay, std::string explanation);
  virtual void takeFocus() {}  // set the covered screen Busy
  virtual void handOff() = 0;  // runs once, when presence first falls below 0
  virtual int boxPicture() const;

  // A box whose hand-off finishes later removes itself then; the others go at once.
  bool removesItself = false;

  void startFade();  // as if read: the box fades and hands off

 private:
  bool textBox_ = false;
  bool handedOff_ = false;
  std::string page2_;
  int picture_ = -1;
  double pictureScale_ = 1;
  std::string explanation_;

  void drawPictureLines(rt::Draw& d) const;
};
