// The tower's stamped pictures, drawn anew from the state holder every frame.
#include <gtest/gtest.h>

#include "presentation/art_suk.h"
#include "tower/tower_game.h"

namespace {

int stamped(TowerGame& t, int layer, int type) {
  int n = 0;
  for (const rt::Particle& p : t.g.world().particles().particles(layer)) n += p.type == type;
  return n;
}

}  // namespace

// Stars come in fives: a damaged save with a huge star count draws five, not a flood of
// pictures each frame.
TEST(TowerDrawing, StarsStopAtFiveWhateverTheSaveHolds) {
  TowerGame t;
  t.start([](Controller& c) {
    c.FloorStars[1][0] = 1e6;
    c.hotelStars[1] = 1e6;
  });
  t.g.step();
  const ArtSUK& a = Art();
  EXPECT_EQ(stamped(t, a.SnameM15, t.screen().StarSprite[0]), 5);
  EXPECT_EQ(stamped(t, a.SnameM11, a.ActualHotelStarsP), 5);
}
