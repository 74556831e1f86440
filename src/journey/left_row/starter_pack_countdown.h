#pragma once
// The starter pack's time left, days, hours, minutes and seconds of the state holder, taken
// down with borrows. Each returns true when the offer has run out.
class Controller;

bool takeStarterPackSecond(Controller& c);
// The whole seconds away in one go, minutes first, then the odd seconds.
bool takeStarterPackTimeAway(Controller& c, double seconds);
