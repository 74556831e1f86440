#pragma once
// Where each tower skin sits in the skins tab's grid and how large its roof is drawn there
// and in the preview; skin 6's roof is wider than the card, so it is drawn smaller.
constexpr int skinLookCount = 14;
constexpr int normalSkinCount = 6;  // skins 7..14 are the event skins, fragments 1..8

struct SkinLook {
  double gridX, gridY;  // the card's place before any scroll
  double gridScale, previewScale;
};

// Skins 1..14; nullptr for any other number.
const SkinLook* skinLook(int skin);
inline bool isEventSkin(int skin) { return skin > normalSkinCount && skin <= skinLookCount; }
