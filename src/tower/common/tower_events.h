#pragma once
// What the tower tells the features above it, as events of the world's queue.

// The guest of the first-play tutorial has paid on its last floor.
struct TutorialGuestServed {};

// The play screen has shown the attack mode as newly open.
struct AttackRevealed {};
