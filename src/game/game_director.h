#pragma once
// The game's director of the state holder: the features' steps of the start-up (among
// them the booking of a battle the game closed on), what each scene start brings (the
// renovation's fade-in, and at the start of Play the offline report, the battle stars
// carried home and the word that a battle was booked, then the pending tutorials), and
// the developer keys.
#include <string>

#include "game/developer_keys.h"
#include "state/holder_director.h"

class GameDirector : public HolderDirector {
 public:
  void placeRunObjects(Controller& c) override;
  void runStartUpChecks(Controller& c) override;
  void startScene(Controller& c) override;
  void onKeyPress(Controller& c, int key) override { keys_.onKeyPress(c, key); }
  void onDialogReply(Controller& c, const rt::DialogReply& r) override { keys_.onDialogReply(c, r); }
  void onGlobalRightTap(Controller& c) override { keys_.onGlobalRightTap(c); }

 private:
  void startPlay(Controller& c);

  DeveloperKeys keys_;
  std::string lastScene_;
};
