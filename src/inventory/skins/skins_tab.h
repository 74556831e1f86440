#pragma once
// The booth panel's skins tab: the grid of tower skins, the preview of the picked one and
// its equip button. The panel's tab switch builds it anew and removes it.

// Creates the fourteen skin cards, the equip button and the preview, hidden at first.
void spawnSkinsTab();
// Removes every object of the tab.
void clearSkinsTab();
