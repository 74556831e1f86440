#pragma once
// A battle's result on the state holder. It is booked once: by the strike that ends the
// battle, in that strike's own save, or, for a game closed after a strike and before the
// end, at the next start by the end rule as it then stood.
class Controller;

// What the end rule made of a battle.
struct BattleOutcome {
  int Victory = 0;
  int BattleStars = 0;
  int CrownsGet = 0, CrownsLose = 0;
};

// The difficulty, the crowns, the season stars (flown in at home when starsFlyHome), the
// battle counters, the attack tutorial's end and their reports; the pending battle is
// cleared. Saves nothing: the caller's save writes it together with what ended the battle.
void bookBattleOutcome(Controller& c, const BattleOutcome& o, bool starsFlyHome);

// A battle struck and not over: its stars so far and its stakes, which is all the end rule
// needs to judge it at the next start (its Victory is not yet decided and not kept).
void markPendingBattle(Controller& c, const BattleOutcome& soFar);

// At start-up: a pending battle is won with one star or more and lost otherwise, booked
// without a fly-in, and the play screen is told. Saves nothing.
void bookPendingBattle(Controller& c);
