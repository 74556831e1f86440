#pragma once
// The checks that run once at every start of the play screen, then idle until it ends.
#include "runtime/core/instance.h"

class FrontPageAds2 : public rt::Instance {
 public:
  void onCreate() override;
};

// The rate prompt's gift, given once it was offered: the prompt turns RatedGame into 2.
void grantRatingGift();
