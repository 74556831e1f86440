// The gallery's lobby without a network, the first battle after its box with the tapping
// glove, and the desktop message over the name panel for a name too long for the leaderboard.
#include <SDL.h>

#include <cstring>
#include <memory>

#include "attack/attack_mode_button.h"
#include "attack/attack_mode_tem.h"
#include "attack/enter_your_name_tem.h"
#include "attack/leaderboard_plate.h"
#include "gallery/gallery_steps.h"
#include "host/desktop_dialogs.h"
#include "journey/electric_attack_tutorial.h"
#include "journey/in_attack_tutorial.h"
#include "journey/tutorial_glove.h"

namespace {

using namespace gallery;

// After a few battles with the device offline: the leaderboard's place holds the
// connection error.
void lobbyOffline(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.AttackLocked = 0;
    c.AttackIsUnlocked = 3;
    c.TutorialAttack = 0;
    c.TotalBattlesPlayed = 3;
    c.myCrownsRank = 7;
    c.myCrowns = 64;
    c.myActualCrowns = 664;
    c.myName = "Lobby Tester";
  });
  g.t.g.device().online = false;
  g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  g.stepUntil([&] { return g.first<connectionError>() && g.first<connectionError>()->visible; }, 120,
              "the connection error");
  g.step(20);
}

// The first battle's box read: the glove taps over the opponent's first floor.
void firstBattleGlove(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.TutorialAttack = 1;
  });
  g.world().changeScene("EnemyHotel");
  readTutorialBox<InAttackTutorial>(g, "the first battle's box");
  g.stepUntil([&] { return g.first<TutorialGlove>() && g.first<TutorialGlove>()->visible; }, 30, "the glove");
  g.step(30);
}

void nameTooLong(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.AttackLocked = 0;
    c.AttackIsUnlocked = 3;
    c.FirstLightningTutorial = 0;
    c.ElectricAttackTutorialVar = 1;
  });
  readTutorialBox<ElectricAttackTutorial>(g, "the first electricity box");
  readTutorialBox<ElectricAttackTutorial2>(g, "the second electricity box");
  g.stepUntil(
      [&] { return g.first<EnterYourNameTem>() && g.first<EnterYourNameTem>()->Phase == temParent::atRest; },
      120, "the name panel");
  auto dialogs = std::make_unique<host::DesktopDialogs>(host::DesktopDialogs::Answering::typed);
  host::DesktopDialogs& d = *dialogs;
  g.t.g.platform().dialogs = std::move(dialogs);
  g.tap(EnterYourNameTem::homeX, 600);
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "The Grandest Hotel Owner");
  d.handle(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  d.handle(e);
  d.deliver(g.world());  // as the window's frame loop hands the answer over
  g.stepUntil([&] { return g.t.g.drewText("This name is too long"); }, 10, "the message");
  g.step(5);
}

const GalleryScreen screens[] = {
    {"attack_lobby_offline", lobbyOffline},
    {"attack_first_battle_glove", firstBattleGlove},
    {"desktop_message_name_too_long", nameTooLong},
};

}  // namespace

GalleryShelf attackScreens() { return {std::begin(screens), std::end(screens)}; }
