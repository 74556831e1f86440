/*
 * Explains the strike in a picture box, then creates the glove and sets the battle to Wait, if
 * there is one.
 */
#include "journey/tutorials/in_attack_tutorial.h"

#include "attack/battle/enemy_vegas.h"
#include "journey/tutorials/tutorial_glove.h"
#include "runtime/core/world.h"

void InAttackTutorial::onCreate() {
  TutorialParent::onCreate();
  startBox(place);
}

void InAttackTutorial::handOff() {
  rt::World& w = rt::world();
  w.create<TutorialGlove>(0, 0, TutorialGlove::gloveDepth);
  if (EnemyVegas* battle = w.first<EnemyVegas>()) battle->State = Focus::Wait;
}
