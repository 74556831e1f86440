// The gallery's lobby without a network, the first battle after its box with the tapping
// glove, and the desktop message over the name panel for a name too long for the leaderboard.
#include <SDL.h>

#include "attack/leaderboard/leaderboard_plate.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "gallery/gallery_steps.h"
#include "host/desktop_dialogs.h"
#include "journey/tutorials/in_attack_tutorial.h"
#include "journey/tutorials/tutorial_glove.h"

namespace {

using namespace gallery;

// After a few battles with the device offline: the leaderboard's place holds the
// connection error.
void lobbyOffline(GalleryGame& g) {
  g.start(fewBattlesFought);
  g.t.g.device().online = false;
  g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  g.stepUntil([&] { return g.first<connectionError>() && g.first<connectionError>()->visible; }, 120,
              "the connection error");
  g.step(20);
}

// The first battle's box read: the glove taps over the opponent's first floor.
void firstBattleGlove(GalleryGame& g) {
  enterFirstBattle(g);
  readTutorialBox<InAttackTutorial>(g, "the first battle's box");
  g.stepUntil([&] { return g.first<TutorialGlove>() && g.first<TutorialGlove>()->visible; }, 30, "the glove");
  g.step(30);
}

void nameTooLong(GalleryGame& g) {
  openNamePanel(g);
  host::DesktopDialogs& d = openDesktopNameField(g);
  typeOnDesktop(d, "The Grandest Hotel Owner");
  SDL_Event e{};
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
