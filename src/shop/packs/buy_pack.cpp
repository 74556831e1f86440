/*
 * Asks the store for the pack's productId; an id without a row asks nothing.
 */
#include "shop/packs/buy_pack.h"

#include "runtime/core/world.h"
#include "runtime/services/platform.h"

void buyPack(PackId id) {
  if (const PackRow* row = packRow(id)) rt::world().platform().purchases->purchase(row->productId);
}
