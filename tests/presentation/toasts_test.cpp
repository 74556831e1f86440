/*
 * Follows toasts frame by frame through pop-in, hold and fade. showToast creates a toast, or
 * returns null while one of the same kind exists; after that the world's steps alone carry it on
 * until it is destroyed. Frames are counted from creation, the first step being frame 1.
 */
#include "presentation/toasts.h"

#include <vector>

#include "presentation/sprite_table.h"
#include "presentation_world.h"

namespace {

class Toasts : public PresentationWorld {};

TEST_F(Toasts, PopsInOvershootsAndSettlesInFrame18) {
  auto* t = showToast<NotEnoughCashUI>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 360);
  EXPECT_EQ(t->y, 300);
  EXPECT_EQ(t->depth, -52);
  std::vector<double> sizes, alphas;
  for (int f = 1; f <= 18; ++f) {
    step();
    sizes.push_back(t->Size);
    alphas.push_back(t->image_alpha);
  }
  const double tail[] = {1.105, 1.105, 1.02, 0.935, 0.935, 1};  // frames 13..18
  // Frame n is stored at index n - 1, so the tail starts at index 12 for frame 13.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(sizes[12 + i], tail[i], 1e-9) << "frame " << 13 + i;
  EXPECT_NEAR(sizes[0], 0.085, 1e-12);
  EXPECT_EQ(sizes[17], 1);
  EXPECT_LT(alphas[10], 1);
  EXPECT_EQ(alphas[11], 1);  // opaque from frame 12
  EXPECT_EQ(t->Phase, ToastPop::settled);
}

TEST_F(Toasts, EachKindIsDestroyedAfterItsHoldAndTwentyFramesOfFading) {
  struct Case {
    const char* name;
    ToastPop* (*show)();
    long gone;  // frame after creation
  };
  // The second number is each kind's hold. hotelUnlockedUI has 39 instead of 37 because its pop
  // starts in frame 3, two frames later than the others.
  const Case cases[] = {
      {"NotEnoughCashUI", []() -> ToastPop* { return showToast<NotEnoughCashUI>(); }, 37 + 45},
      {"BoosterAddedInvUI", []() -> ToastPop* { return showToast<BoosterAddedInvUI>(); }, 37 + 130},
      {"GoldChestInventory", []() -> ToastPop* { return showToast<GoldChestInventory>(); }, 37 + 250},
      {"hotelUnlockedUI", []() -> ToastPop* { return showToast<hotelUnlockedUI>(); }, 39 + 150},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const long born = frame();
    ToastPop* t = k.show();
    // The id is copied while the toast is alive, because the pointer can't be used once the toast
    // is destroyed.
    const rt::InstanceId id = t->id;
    while (w().exists(id) && frame() < born + 400) step();
    // A toast that never went away would leave the loop at the 400-frame cap and fail here.
    EXPECT_EQ(frame() - born, k.gone);
  }
}

TEST_F(Toasts, SecondRequestWhileShownIsDropped) {
  ASSERT_NE(showToast<NotEnoughCashUI>(), nullptr);
  int shown = 1;
  for (int f = 1; f <= 82; ++f) {
    step();
    if (showToast<NotEnoughCashUI>()) {
      // The toast is gone in frame 82, 37 + 45, and a new request succeeds in that same frame.
      EXPECT_EQ(f, 82);
      ++shown;
    }
    EXPECT_EQ(w().count<NotEnoughCashUI>(), 1);
  }
  EXPECT_EQ(shown, 2);
  EXPECT_NE(showToast<ConnectionErrorUI>(), nullptr);  // another kind may show at once
}

TEST_F(Toasts, UnlockedEventSkinShowsItsTowerTopFromFrame2) {
  auto* t = showToast<hotelUnlockedUI>();
  t->HotelSkinID = 3;
  const int before = t->BoosterSpr;
  step();
  EXPECT_EQ(t->BoosterSpr, before);
  EXPECT_EQ(t->Size, 0);
  step();
  EXPECT_EQ(t->BoosterSpr, towerTopSprite(9));
  EXPECT_NE(t->BoosterSpr, rt::noSprite);
  step();
  EXPECT_NEAR(t->Size, 0.085, 1e-12);  // its pop starts in frame 3

  // Created directly, because showToast would refuse a second one while the first is still up. A
  // picture set by the creator must survive the frames in which the other toast changed its own.
  auto* own = w().create<hotelUnlockedUI>(0, 0, 0);
  const int skin = spr_roof2;
  own->BoosterSpr = skin;
  step(3);
  EXPECT_EQ(own->BoosterSpr, skin);
}

TEST_F(Toasts, BadgeStaysOpaqueWhilePlateFades) {
  auto* t = showToast<BoosterAddedInvUI>();
  t->BadgeSize = 2;
  step(5);
  const auto& sprites = g.canvas().sprites;
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_LT(sprites[0].alpha, 1);
  EXPECT_EQ(sprites[1].spr, t->BoosterSpr);
  EXPECT_EQ(sprites[1].x, 360 - 204);
  // BadgeSize multiplies the badge's base scale of 0.65, so 2 gives 1.3, which then follows the
  // toast's current Size.
  EXPECT_NEAR(sprites[1].xs, 0.65 * 2 * t->Size, 1e-12);
  EXPECT_EQ(sprites[1].alpha, 1);
}

}  // namespace
