/*
 * Counts the finished video toward the combo and saves that before the toast appears, leaving the
 * skip's bonus and level untouched.
 */
#include "shop/time_skips/late_skip.h"

#include "presentation/sprite_table.h"
#include "state/controller.h"

namespace {
constexpr ToastSpec skipTimerEnded{spr_toastSkipTimerEnded, 75};
}  // namespace

SkipTimerEndedUI::SkipTimerEndedUI() : ToastPop(skipTimerEnded) {}

void skipVideoTooLate() {
  Controller& c = Co();
  c.AdCombo += 1;
  c.Saving();
  showToast<SkipTimerEndedUI>();
}
