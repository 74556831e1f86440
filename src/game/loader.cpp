#include "game/loader.h"

#include "game/loading_art.h"
#include "presentation/art_suk.h"
#include "runtime/core/world.h"

void objLoad::onCreate() {
  fitDisplay();
  arm(toShowcase, 5);
}

void objLoad::fitDisplay() {
  min_width = rt::designWidth;
  min_height = rt::designHeight;
  scr_Resize(*this);
}

// The display is fitted at once, so the loader's few frames show the loading screen too.
void objLoad::onDraw(rt::Draw& d) { drawLoadingScreen(d, 0, 0); }

void objLoad::onTimer(int slot) {
  if (slot == toShowcase) rt::world().changeScene("GameShowcase");
}

void EarlyGameShowcase::onCreate() {
  arm(emitBackdrop, 1);
  arm(stepShine, 1);
  arm(stepBar, 5);
}

void EarlyGameShowcase::onTimer(int slot) {
  switch (slot) {
    case emitBackdrop:
      rt::world().particles().emit(Art().SnameM30, 0, 0, Art().EarlyGameShowcaseP, 1);
      arm(emitBackdrop, 1);
      break;
    case stepShine:
      FXImg = FXImg >= 3 ? 0 : FXImg + 1;
      arm(stepShine, 5);
      break;
    case stepBar:
      LoadingBar += (0.4 + LoadingAcc) * DeviceAcc;
      LoadingAcc += 0.01;
      if (LoadingBar >= 100) {
        Loaded = 1;
        arm(toPlay, 25);
      } else {
        arm(stepBar, 1);
      }
      break;
    case toPlay: rt::world().changeScene("Play"); break;
  }
}

// The first frame already shows the whole screen: the stamped backdrop only starts on the
// next one.
void EarlyGameShowcase::onDraw(rt::Draw& d) { drawLoadingScreen(d, LoadingBar, int(FXImg)); }
