#include "game/game_setup.h"

#include <memory>
#include <utility>

#include "attack/battle/enemy_vegas.h"
#include "attack/opponent/enemy_tower_controll.h"
#include "game/anal_test.h"
#include "game/game_director.h"
#include "game/loader.h"
#include "game/test_mode_o.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "state/controller.h"
#include "state/save_file.h"
#include "tower/guests/play_controll.h"
#include "tower/play/vegas.h"

namespace game {

namespace {
// Persistent instances made by the first scene live for the whole run.
template <class T, class... Args>
void placePersistent(rt::World& w, double depth, Args&&... args) {
  auto* inst = w.create<T>(0, 0, depth, std::forward<Args>(args)...);
  inst->persistent = true;
}
template <class T>
void place(rt::World& w, double x, double y, double depth) {
  w.create<T>(x, y, depth);
}
}  // namespace

void installGame(rt::World& w) {
  registerGameSprites();
  useGameFonts();
  // The effects catalogue first: the state holder's start-up, with its director's steps,
  // may already emit into it.
  w.defineScene(
      {"loaderScene",
       {[](rt::World& wd) { placePersistent<ArtSUK>(wd, 0); },
        [](rt::World& wd) { placePersistent<Controller>(wd, -500, std::make_unique<GameDirector>()); },
        [](rt::World& wd) { place<objLoad>(wd, 0, 0, 0); }}});
  // The hidden tester objects: the ads switch where no button lies under its corners, the
  // analytics switch where a tester has time for its twelve taps.
  w.defineScene({"GameShowcase",
                 {[](rt::World& wd) { place<EarlyGameShowcase>(wd, 0, 0, -31); },
                  [](rt::World& wd) { place<testModeO>(wd, 0, 0, -500); }}});
  w.defineScene({"Play",
                 {[](rt::World& wd) { wd.create<Vegas>(0, 0, 0); },
                  [](rt::World& wd) { wd.create<playControll>(0, 0, 0); },
                  [](rt::World& wd) { place<threeTimesAd>(wd, 0, 0, threeTimesAd::homeDepth); },
                  [](rt::World& wd) { place<AnalTest>(wd, 0, 0, -500); }}});
  // The opponent hotel first: the battle reads its floors when it is made.
  w.defineScene({"EnemyHotel",
                 {[](rt::World& wd) { wd.create<EnemyTowerControll>(0, 0, 0); },
                  [](rt::World& wd) { wd.create<EnemyVegas>(0, 0, 0); }}});
}

void onHostQuit(rt::World& w) {
  if (auto* co = w.first<Controller>()) co->saveIfChanged();
  SaveFile::finishWrites();
}

}  // namespace game
