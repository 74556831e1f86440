// The gallery's play-screen visitors: the golden bird on its flight past the tower.
#include "gallery/gallery_steps.h"
#include "tower/guests/gold_bird.h"

namespace {

using namespace gallery;

void goldenBird(GalleryGame& g) {
  g.start(threeFloors);
  g.stepUntil([&] { return g.first<GoldBird>() != nullptr; }, 600, "the golden bird");
  g.step(90);
}

const GalleryScreen screens[] = {
    {"tower_golden_bird", goldenBird},
};

}  // namespace

GalleryShelf towerScreens() { return {std::begin(screens), std::end(screens)}; }
