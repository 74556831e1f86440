// clang-format off
#include "inventory/skins/skin_looks.h"

namespace {

// The three column centres lie 233 apart, and the rows below are 235 apart.
constexpr double left = 127, middle = 360, right = 593;
// Entry order is the skin number less one: skin 8 is entry 7, the middle of the third row, at
// 1110.
constexpr SkinLook looks[skinLookCount] = {
    {left,   640,  1,     1},
    {middle, 640,  1,     1},
    {right,  640,  1,     1},
    {left,   875,  1,     1},
    {middle, 875,  1,     1},
    {right,  875,  0.925, 0.75},
    {left,   1110, 1,     1},  // Easter
    {middle, 1110, 1,     1},  // Candy
    {right,  1110, 1,     1},  // Christmas
    {left,   1345, 1,     1},  // Halloween
    {middle, 1345, 1,     1},  // Medieval
    {right,  1345, 1,     1},  // Retro
    {left,   1580, 1,     1},  // Chinese
    {middle, 1580, 1,     1},  // Valentine
};

}  // namespace

// The range check keeps 0 and 15 from reading outside the table.
const SkinLook* skinLook(int skin) { return skin >= 1 && skin <= skinLookCount ? &looks[skin - 1] : nullptr; }
