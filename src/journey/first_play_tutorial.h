#pragma once
// The tutorial box shown while the first-play tutorial guest is served.
#include "presentation/focus_panel.h"
#include "runtime/core/instance.h"

// Stand-in: the tutorials work gives it its typed text and fade; the guest removes it when
// it has paid.
class StartTutorial3 : public rt::Instance {
 public:
  void onCreate() override { setMainScreenState(Focus::Busy); }
};
