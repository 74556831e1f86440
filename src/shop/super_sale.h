#pragma once
// The super sale's draw: a new sale when none is set, and the sale clock restarted.
// Stand-in: the shop work adds the three sale items and their price to the draw, and the
// battle's own sale clock.
void scr_superSaleSet();
