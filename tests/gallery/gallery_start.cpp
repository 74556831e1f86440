// The gallery's screens before Play: the loader and the showcase with its loading bar, met
// on a restart of the game.
#include "gallery/gallery_steps.h"
#include "game/loader.h"

namespace {

void restartToShowcase(GalleryGame& g) {
  g.world().restartGame();
  g.stepUntil([&] { return g.world().sceneName() == "GameShowcase"; }, 60, "the showcase");
}

void loaderScreen(GalleryGame& g) {
  g.world().restartGame();
  g.stepUntil([&] { return g.first<objLoad>() != nullptr; }, 5, "the loader");
}

// Half-way through loading.
void showcase(GalleryGame& g) {
  restartToShowcase(g);
  g.stepUntil([&] { return g.need<EarlyGameShowcase>("the showcase").LoadingBar >= 50; }, 600,
              "the loading bar half full");
}

const GalleryScreen screens[] = {
    {"start_loader", loaderScreen},
    {"start_showcase_loading", showcase},
};

}  // namespace

GalleryShelf startScreens() { return {std::begin(screens), std::end(screens)}; }
