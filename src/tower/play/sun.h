#pragma once
// The sun in the sky behind the tower; a picture with no behaviour.
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class Sun : public rt::Instance {
 public:
  void onCreate() override {
    sprite_index = spr_sun;
    x = rt::screenMidX;
    y = 495;
    depth = -2;
  }
};
