/*
 * Works out the icon's visibility once per call, from the floor panel and VisibleAds.
 */
#include "shop/adverts/ad_parent.h"

#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/floor_panel/upgrade_tem.h"

void AdParent::applyAdIconVisibility() { visible = !floorPanel() && Co().VisibleAds == 1; }
