#pragma once
// What a tower skin changes: the roof and wall pictures, the room the scroll leaves above
// the roof, and where the renovation stars sit over it.

constexpr int towerSkinCount = 14;

// Extra scroll room above the tower for a skin; a skin beyond the table gets none.
double skinScrollAllowance(int skin);

struct HotelStarOffset {
  double x, y;
};
// The offset of the hotel stars for skins 1..14; nullptr for any other number.
const HotelStarOffset* hotelStarOffset(int skin);

struct SkinPictures {
  int roof, wall, outerWall;
};
// The pictures of skin 1..14; a higher number uses skin 14's, a lower one skin 1's.
SkinPictures skinPictures(int skin);

// The hotel-star picture of a renovation level: levels 1 to 9 have their own, 10 and above
// share one.
int hotelStarPicture(int prestigeLevel);
