#pragma once
// Focus: a window acts on input only while its State is Wait. A popup marks its opener Busy
// while it is shown and gives the focus back when it has gone.
#include "runtime/core/instance.h"
#include "runtime/core/world.h"

// Wait: the window takes taps; Busy: a popup over it owns them.
enum class Focus { Wait, Busy };

// A window with a focus flag that its close button can close.
class FocusPanel : public rt::Instance {
 public:
  // Armed by a popup over the window (the instant gem shop) when it closes: Wait again.
  enum Timer { regainFocus = 10 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({regainFocus});
  void regainFocusIn(int frames) { arm(regainFocus, frames); }
  void onTimer(int slot) override;  // children pass the slots they do not use on

  Focus State = Focus::Wait;
  virtual void closePanel() {}
};

// The play screen as the panels see it: its focus flag and its hand-back.
class MainScreenFocus : public rt::Instance {
 public:
  Focus State = Focus::Wait;  // Busy while a panel owns the taps
  // Arms the hand-back, which reveals a pending unlock or sets State Wait.
  virtual void resumeIn(int frames) = 0;
};

// The first window of a kind is there and takes taps.
template <class Window>
bool windowWaits() {
  const Window* w = rt::world().first<Window>();
  return w && w->State == Focus::Wait;
}

// The play screen's focus flag; both do nothing while there is no play screen.
void setMainScreenState(Focus state);
bool mainScreenWaits();  // false while there is no play screen
// Arms the play screen's hand-back, which reveals a pending unlock or sets it Wait.
void resumeMainScreenIn(int frames);
