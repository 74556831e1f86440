#pragma once
// The desktop's pretend advert on screen: while its video plays, a full-screen countdown
// covers the game, which gets no touch meanwhile, until the video reports itself watched.
#include "runtime/core/instance.h"

class VideoCountdownScreen : public rt::Instance {
 public:
  static constexpr double screenDepth = -1000;  // over every panel and overlay
  void onDraw(rt::Draw& d) override;            // nothing unless a pretend video plays
};
