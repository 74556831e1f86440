#pragma once
// The grades of chest cards and fragments, and how a card of each grade looks.
#include "runtime/core/instance.h"

enum class RarityGrade { Common, Rare, Epic, Legendary };

struct RarityLooks {
  int ribbon;         // the card's face
  int frameImage;     // image of spr_cardFrame; only the gold card draws the frame
  int glow;           // behind the card, or noSprite
  double frameScale;  // of the frame's own size
  double frameDy;     // the frame drawn lower by
  double amountLift;  // the gold and skin cards' amount text drawn higher by
};

const RarityLooks& rarityLooks(RarityGrade grade);
