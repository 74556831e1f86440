// The desktop's pretend video: a countdown covers the game while it plays, takes the
// touches, and the video then pays the button that showed it.
#include <gtest/gtest.h>

#include <memory>

#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/draw/sprite_bank.h"
#include "runtime/services/adverts_simulated.h"
#include "shop/advert_game.h"

TEST(DesktopVideo, ACountdownCoversTheGameWhileItPlaysThenTheVideoPays) {
  AdvertGame a;
  a.start();
  auto owned = std::make_unique<rt::SimulatedRewardedVideo>(10, 120);
  rt::SimulatedRewardedVideo& video = *owned;
  a.g().platform().video = std::move(owned);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      video.tick(a.g().world());
      a.g().step();
    }
  };
  ASSERT_TRUE(a.openMultiplierPanel());
  frames(200);  // the advert manager's poll asked for a video, which has loaded
  ASSERT_EQ(video.status(), "Ready");
  EXPECT_FALSE(a.g().drewText("Rewarded video"));
  EXPECT_FALSE(a.g().drewText("2"));

  const watchAdButton& button = *a.first<watchAdButton>();
  a.g().press(button.x, button.y);
  ASSERT_TRUE(video.playing());
  frames(1);
  EXPECT_TRUE(a.g().drewText("Rewarded video"));
  EXPECT_TRUE(a.g().drewText("2"));  // seconds left
  // The seconds stand on the bar that runs with them.
  const rt::Box* bar = nullptr;
  rt::Box barBox;
  for (const auto& s : a.g().canvas().sprites)
    if (s.spr == spr_SuperLoadingBarBack) {
      const rt::SpriteInfo& info = rt::sprites().info(s.spr);
      barBox = {s.x - info.xorig, s.y - info.yorig, double(info.width), double(info.height)};
      bar = &barBox;
    }
  ASSERT_NE(bar, nullptr);
  for (const auto& t : a.g().canvas().texts)
    if (t.text == "2") {
      EXPECT_GE(t.box.x, bar->x);
      EXPECT_GE(t.box.y, bar->y);
      EXPECT_LE(t.box.x + t.box.w, bar->x + bar->w);
      EXPECT_LE(t.box.y + t.box.h, bar->y + bar->h);
    }
  const X_Button2& close = *a.first<X_Button2>();
  a.g().tap(close.x, close.y);  // the panel under the video does not close
  frames(1);
  ASSERT_NE(a.first<threeTimesTem>(), nullptr);
  EXPECT_EQ(a.first<threeTimesTem>()->Phase, temParent::atRest);
  EXPECT_EQ(Co().CurrentAdMultiplier, 1);

  frames(120);
  EXPECT_EQ(Co().CurrentAdMultiplier, 2);
  EXPECT_FALSE(a.g().drewText("Rewarded video"));
  a.g().tap(close.x, close.y);  // touches reach the game again
  EXPECT_GE(a.first<threeTimesTem>()->Phase, temParent::exitRequested);
}
