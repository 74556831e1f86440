#pragma once
// What both chest screens draw under the chest and its cards: the darkening, a rain of
// coins, a shockwave and shines from the chest, and two star rings whose alphas pulse.
#include "presentation/art_suk.h"
#include "runtime/core/instance.h"

class ChestBackdrop : public rt::Instance {
 public:
  // Where the shockwave and the shines come from, and into which layers.
  struct Spots {
    rt::Point shockwave;
    int ArtSUK::*shockwaveLayer;
    rt::Point shines;
    int ArtSUK::*shinesLayer;
  };

  enum Timer { fadeInChestBackdrop = 8, coinRain = 9, shockwave = 10, shines = 11 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({fadeInChestBackdrop, coinRain, shockwave, shines});

  void onCreate() override;  // the loops start one frame later
  void onStep() override;    // the star pulse
  void onTimer(int slot) override;

  double darkAlpha = 0;
  double orbitAlpha = 0, orbitAlpha2 = 1;
  int orbitPhase = rising, orbitPhase2 = falling;

 protected:
  enum PulsePhase { rising = 1, falling = 2 };
  explicit ChestBackdrop(const Spots& spots) : spots_(spots) {}
  void drawVeil(rt::Draw& d) const;  // at the screen's own darkness
  void drawStarRings(rt::Draw& d, rt::Point centre) const;

 private:
  const Spots& spots_;
};

// The turning angles of the main screen's ray pictures (0 without the shop button).
struct RayAngles {
  double rot = 0, rot2 = 0;
};
RayAngles sharedRayAngles();
// The head-up display's shared pulse (1 without it).
double sharedPulse();
