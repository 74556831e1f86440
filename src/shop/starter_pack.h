#pragma once
// The starter-pack offer panel, revealed once by the play screen's hand-back.
#include "shop/slide_out_stand_in.h"

// Stand-in: the offers work adds the pack and its purchase; until then the panel slides out
// at once and gives focus back as the real one does when it has gone.
class StarterPack : public SlideOutStandIn {
 public:
  StarterPack() : SlideOutStandIn(20) {}
};
