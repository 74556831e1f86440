/*
 * Starts the panel as a defeat until its creator sets Victory.
 */
#include "attack/ending_screen_result.h"

void EndingScreenResult::onCreate() {
  temParent::onCreate();
  Victory = 0;
}
