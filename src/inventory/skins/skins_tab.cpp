#include "inventory/skins/skins_tab.h"

// The tab's objects come with the skin grid; until then the tab is empty.
void spawnSkinsTab() {}
void clearSkinsTab() {}
