#pragma once
// The kiosk's overlay, drawn while a booster runs: the pulse circle, the badge of the
// strongest running kind, the time of the kind that ends first, and the summed factor.
#include <string>

#include "runtime/core/instance.h"

class boostingBoothShowTimer : public rt::Instance {
 public:
  void onDraw(rt::Draw& d) override;

  static constexpr double homeDepth = -12;  // over the kiosk
  static constexpr double aboveKiosk = 152;

  rt::InstanceId specialID = rt::noInstance;  // the kiosk it belongs to
  std::string ActualTextDraw;                 // the time text of ShortTimeBadgeId
};
