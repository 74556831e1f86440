/*
 * Keeps the tables of what differs between skins and finds pictures by putting a number into a
 * sprite name. Skins count from 1 and the tables from 0, so each table lookup checks the range and
 * then subtracts one.
 */
#include "tower/play/tower_skins.h"

#include <algorithm>
#include <string>

#include "runtime/draw/sprite_bank.h"

namespace {

constexpr HotelStarOffset starOffsets[towerSkinCount] = {
    {0, 0},   {5, -1},    {2.5, 0},   {2, 4},    {-5.5, -31}, {-2.5, -185}, {-4.5, -6},
    {-2, -5}, {-1.5, -4}, {-4.5, -6}, {0.5, -5}, {-4.5, -6},  {-4.5, -10},  {-4.5, -6},
};

// One entry per skin, in skin order. When towerSkinCount grows, an entry left out here or in
// starOffsets silently becomes zero.
constexpr double allowances[towerSkinCount] = {0,   150, 200, 300, 300, 500, 250,
                                               250, 250, 250, 250, 300, 300, 250};

int picture(const std::string& name) { return rt::sprites().find(name); }

}  // namespace

double skinScrollAllowance(int skin) {
  return skin >= 1 && skin <= towerSkinCount ? allowances[skin - 1] : 0;
}

const HotelStarOffset* hotelStarOffset(int skin) {
  return skin >= 1 && skin <= towerSkinCount ? &starOffsets[skin - 1] : nullptr;
}

SkinPictures skinPictures(int skin) {
  const std::string n = std::to_string(std::clamp(skin, 1, towerSkinCount));
  return {picture("spr_roof" + n), picture("spr_wall" + n), picture("spr_outerWall" + n)};
}

int hotelStarPicture(int prestigeLevel) {
  return picture("spr_hotelStar" + std::to_string(std::clamp(prestigeLevel, 1, 10)));
}
