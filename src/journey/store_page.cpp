/*
 * Hands the device one of two configured store addresses, chosen by the operating system.
 */
#include "journey/store_page.h"

#include "runtime/core/world.h"
#include "runtime/services/platform.h"

void openGameStorePage() {
  rt::Platform& p = rt::world().platform();
  p.device->openWebPage(p.osKind == rt::osAndroid ? p.settings.androidStorePage : p.settings.iosStorePage);
}
