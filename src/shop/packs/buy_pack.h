#pragma once
// The one call every buy button makes. The store is asked for the pack's product and
// answers later; the pack-granting object MakeMoney grants a paid answer once, saves it
// and only then tells the store the purchase is kept.
#include "shop/packs/pack_id.h"

void buyPack(PackId id);
