/*
 * Covers the game with a countdown while the simulated video plays. It reads the frames left and
 * the total from the video service at each draw, so it keeps no state of its own and has no say in
 * when the video ends.
 */
#include "shop/adverts/video_countdown_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "runtime/services/adverts_simulated.h"
#include "runtime/services/platform.h"

namespace {
constexpr double barWidth = 375, barHigh = 47;  // the fill of spr_SuperLoadingBarGreen
constexpr double titleY = 470, barY = 680, captionY = 740;
constexpr double secondsY = barY - 22;  // the seconds left stand on the bar, centred
}  // namespace

void VideoCountdownScreen::onDraw(rt::Draw& d) {
  // The cast gives null for any other kind of video service, and then nothing is drawn.
  const auto* video = dynamic_cast<const rt::SimulatedRewardedVideo*>(rt::world().platform().video.get());
  if (!video || !video->playing()) return;
  // The total is at least 1, so the bar's division stays defined when the service reports 0.
  const double left = video->playFramesLeft(), all = std::max(video->playFrames(), 1);
  draw_Black(d, 1);
  const double mid = rt::designWidth / 2;
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font42);
  draw_outline(d, mid, titleY, "Rewarded video");
  d.sprite(spr_SuperLoadingBarBack, 0, {mid, barY});
  // The fill grows with the time played: with 90 of 360 frames left it is 375 * 270 / 360, about
  // 281 wide.
  d.spritePart(spr_SuperLoadingBarGreen, 0, {0, 0, barWidth * (all - left) / all, barHigh},
               {mid - barWidth / 2, barY - barHigh / 2});
  d.sprite(spr_SuperLoadingBarFront, 0, {mid, barY});
  // Rounded up: at 60 frames a second, 61 frames left read as 2 and 60 as 1.
  draw_outline(d, mid, secondsY, std::to_string(int(std::ceil(left / rt::world().frameRate()))));
  d.setFont(Font::font23);
  draw_outline(d, mid, captionY, "The reward comes at the end");
}
