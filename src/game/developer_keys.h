#pragma once
// The developer keys of the desktop builds, acting only while TestMode is 1: layout offsets
// typed into a prompt, restarts, and shortcuts that hand out money, cards and stars, open
// panels or buy a renovation without playing for them. A number prompt is modal to them:
// until its answer arrives every developer key waits.
#include "state/fields_general.h"

namespace rt {
struct DialogReply;
}

class Controller;

class DeveloperKeys {
 public:
  void onKeyPress(Controller& c, int key);
  void onDialogReply(Controller& c, const rt::DialogReply& r);
  // The right press: the renovation on sale is bought at once, without the panel's focus,
  // enable delay, cash and achievement tests.
  void onGlobalRightTap(Controller& c);

 private:
  // The open number prompt and the switch its answer goes to.
  bool promptOpen_ = false;
  int promptId_ = 0;
  double GeneralFields::*promptVar_ = nullptr;
};
