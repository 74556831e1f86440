#pragma once
// The pictures every hotel tower stamps each frame, the play screen's and the opponent's:
// its skin's walls and roof, back layers, floors and stars. The two towers stand some points
// apart in places, so each says where its pictures go.
#include "tower/play/tower_skins.h"

// Where a tower's walls, back layers and roof are stamped.
struct TowerShellSpots {
  double wallY;    // the side walls' anchor
  int frontLayer;  // the particle layer of the front back picture
  double frontY;   // and its height
  double roofY;    // the roof picture's anchor
};
// The side walls, the two back pictures and the roof, in the order they overlap.
void emitTowerShell(const TowerShellSpots& at);
// A floor's interior and its plate, from the floor's base line.
void emitFloorBody(double baseLine, double interiorBelow, int interior, int plate);
// The row of a floor's stars, from its base line.
void emitFloorStars(double baseLine, int stars, int picture);
// The hotel's stars in a row from (x, y).
void emitHotelStars(int stars, double x, double y);

// Dresses the walls and roof in the skin's pictures, the walls stretched tall by `stretch`.
void styleTowerSkin(const SkinPictures& skin, double stretch);
