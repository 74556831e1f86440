#pragma once
// The fun sales: nine gem deals, each one sale item at 33 to 45 percent off, sold once each
// and drawn again when their period of two hours of play restarts.

// Gives every slot not yet drawn (or damaged in the save) a new item, discount and charm
// price with nothing bought, keeps the others as they are, and saves.
void scr_setFunSale();
// The charm rounding of the slot's price.
void scr_roundFunSale(int slot);
