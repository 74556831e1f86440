#pragma once
// A play screen ready for chests: the guests held back, so that the cash moves only by
// what the chests give, and the chest screens and their cards within reach.
#include <functional>
#include <vector>

#include "../tower/tower_game.h"
#include "harness/timer_test_access.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/solo_chest_opening.h"
#include "tower/guests/play_controll.h"

class ChestGame {
 public:
  // A desktop game, out of the developer mode so that skin cards give what a player's do.
  explicit ChestGame(const std::function<void(Controller&)>& setup = {}) { restart(setup); }

  void restart(const std::function<void(Controller&)>& setup = {}) {
    t.start([&](Controller& c) {
      c.TestMode = 0;
      if (setup) setup(c);
    });
    rt::TimerTestAccess::disarm(t.flow(), playControll::arrivals);
  }

  template <class T>
  T* first() {
    return t.g.world().first<T>();
  }
  template <class T>
  int count() {
    return t.g.world().count<T>();
  }
  void step(int frames = 1) { t.g.step(frames); }
  bool stepUntil(const std::function<bool()>& done, int maxFrames) { return t.stepUntil(done, maxFrames); }

  // The card on screen once it has popped open; nullptr when none opens in time.
  chestCard* openCard(int maxFrames = 200) {
    stepUntil([&] { return first<chestCard>() && first<chestCard>()->CardFullyOpened == 1; }, maxFrames);
    chestCard* c = first<chestCard>();
    return c && c->CardFullyOpened == 1 ? c : nullptr;
  }
  // A tap away from the bonus-card banner.
  void tapAway() { t.g.tap(360, 500); }

  // What one dealt card showed and gave.
  struct Dealt {
    int place;
    ChestCardKind kind;
    std::string shown;                       // the amount drawn after "+"
    double money, fragments, skinFragments;  // the change each made once granted
    int fragmentKind, skin;
  };
  // Taps every card of the chest on screen away as it opens.
  std::vector<Dealt> dealAll() {
    std::vector<Dealt> out;
    Controller& c = Co();
    for (;;) {
      const double money = c.Money;
      const Upto<boosterKinds> fragments = c.BoosterFragment;
      const Upto<8> skins = c.HotelSkinFragments;
      chestCard* card = openCard();
      if (!card) break;
      Dealt d{card->idd, card->Kind, "", c.Money - money, 0, 0, card->FragmentID, card->HotelSkinID};
      if (card->Kind == ChestCardKind::GoldCard)
        d.shown = first<ChestOpening>()->rewardText;
      else
        d.shown = card->rewardText;
      if (card->FragmentID > 0)
        d.fragments = c.BoosterFragment[size_t(card->FragmentID)] - fragments[size_t(card->FragmentID)];
      if (card->HotelSkinID > 0)
        d.skinFragments = c.HotelSkinFragments[size_t(card->HotelSkinID)] - skins[size_t(card->HotelSkinID)];
      const char* unit = card->Kind == ChestCardKind::BoosterFragmentCard ? " fragments" : "";
      EXPECT_TRUE(t.g.drewText("+" + d.shown + unit)) << "place " << d.place;
      out.push_back(d);
      tapAway();
    }
    return out;
  }

  TowerGame t;
};
