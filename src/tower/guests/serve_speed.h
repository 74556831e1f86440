#pragma once
// How fast a guest is served on a floor of the live hotel: the guest's serve bar and the
// floor panel's "Serve time" both read it, so the two never disagree.

// The serve bar's fill per second on floor f: the speed steps, gem boost, serve mini-boost
// and the floor's card together.
double serveRate(int f);
// The seconds one guest is served on floor f at that rate.
double serveSeconds(int f);
