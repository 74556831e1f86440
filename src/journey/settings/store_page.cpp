#include "journey/settings/store_page.h"

#include <string>

#include "runtime/core/world.h"
#include "runtime/services/platform.h"

void openGameStorePage() {
  rt::Platform& p = rt::world().platform();
  const std::string& page = p.osKind == rt::osAndroid ? p.settings.androidStorePage : p.settings.iosStorePage;
  // A build without the address says so rather than doing nothing.
  if (page.empty()) {
    p.dialogs->messageBox(noStorePageText);
    return;
  }
  p.device->openWebPage(page);
}
