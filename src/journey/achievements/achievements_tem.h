#pragma once
// The achievements panel: five pages of at most four plates, the complete kinds first; a
// claim gives a medal and a gem and raises the kind's target. Ten medals open the chest
// beside the medal bar. The achievements button has made the play screen Busy already; the
// close gives it back at once.
#include <vector>

#include "presentation/focus_panel.h"
#include "runtime/draw/view.h"

class AchievementsTem : public FocusPanel {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 640, panelDepth = -33;
  static constexpr double closeX = 650, closeY = 225;
  static constexpr int pages = 5, platesPerPage = 4, chestRefreshFrames = 2;
  enum Timer { refreshChest = 0 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({refreshChest});

  void onCreate() override;
  void onStep() override;  // the backdrop and header, stamped every frame
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;

  void refreshMedalChest();
  void layOutAchievementPlates();  // the plates of CurrentTab from scratch

  int CurrentTab = 1;
  rt::InstanceId XButton = rt::noInstance;
};

// The kinds a page shows, in plate order: from the page's first kind on, the complete ones
// in id order, then the open ones, four at most.
std::vector<int> achievementPageKinds(int page);
