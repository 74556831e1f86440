#pragma once
// Steps the gallery's screens share: towers shaped through the state holder, and the taps
// that open the panels most screens start from.
#include "gallery/gallery_game.h"
#include "shop/window/shop_tab.h"
#include "tower/play/tower_geometry.h"

namespace host {
class DesktopDialogs;
}

namespace gallery {

constexpr int h = tower::liveHotel;
constexpr double bottomBarY = 1210, marketingX = 250, renovationX = 569;

// A floor's ladder at a level whose bar, limit and next star agree with the ladder.
void placeFloor(Controller& c, int f, double level, double bar, double limit, double next, double stars,
                double tier);
// Floors 0..top opened, the tower as tall as they are; the first floor's opening has shown
// the top bar's extras.
void openFloors(Controller& c, int top);
// Three floors: the coffee shop at silver with two stars, food at gold with four, the
// clothing shop at bronze with one; serve speed and seats bought on the ground floor.
void threeFloors(Controller& c);
// Steps until a guest sits at its seat being served.
void waitForAServedGuest(GalleryGame& g);
// The floor's button, scrolled to mid-screen and tapped; steps until the panel's buttons stand.
void openFloorPanel(GalleryGame& g, int floor);
// The shop opened from the bottom bar on a tab, with every offer unlocked.
void openShop(GalleryGame& g, ShopTab tab);
// Attack mode open, its tutorial battle behind.
void attackOpen(Controller& c);
// After a few battles: a rank, crowns in it and a name.
void fewBattlesFought(Controller& c);
// The tutorial battle won: the electricity tutorial's boxes come at the next start.
void electricityTutorialDue(Controller& c);
// The first battle entered with its tutorial ahead.
void enterFirstBattle(GalleryGame& g);
// The electricity tutorial read to its end: the name panel at rest.
void openNamePanel(GalleryGame& g);
// The desktop window's own dialogs in place and the name field tapped; returns them, for
// the keys typed into the field.
host::DesktopDialogs& openDesktopNameField(GalleryGame& g);
void typeOnDesktop(host::DesktopDialogs& d, const char* text);
// Two days of daily rewards claimed: the third is ready.
void dailyRewardReady(Controller& c);
// The daily-rewards panel opened from its left-side icon, its claim button standing.
void openDailyRewards(GalleryGame& g);
// Rich enough and with the achievements for a renovation.
void readyToRenovate(Controller& c);
// A renovation running on three floors, three minutes of its five left.
void renovationUnderWay(Controller& c);
// The renovation panel opened from the bottom bar.
void openRenovation(GalleryGame& g);
// The panel opened on a renovation running, and on one finished and ready to start.
void openRunningRenovation(GalleryGame& g);
void openFinishedRenovation(GalleryGame& g);

// A tutorial box read as a player reads it: each page typed out (or the tap delay waited
// out) and tapped where the box stands, until the box has gone.
template <class Box>
void readTutorialBox(GalleryGame& g, const char* what) {
  g.stepUntil([&] { return g.first<Box>() != nullptr; }, 1200, what);
  const rt::InstanceId id = g.first<Box>()->id;
  for (int frames = 0; g.world().exists(id); ++frames) {
    if (frames > 2400) throw std::runtime_error(std::string("never read: ") + what);
    Box& box = *g.world().find<Box>(id);
    if (box.Fading == 0 && (box.isTextBox() ? box.TextEnded == 1 : box.canExit == 1))
      g.tap(360, box.boxY);
    else
      g.step();
  }
}

}  // namespace gallery
