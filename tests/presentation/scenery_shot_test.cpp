// The tower and sky stamped from the catalogue with a popup open over them. The test checks
// the drawing order; with HOTEL_SHOT set to a folder it also writes the frames as PNG:
// tower_ground.png at the ground floor, tower_panel.png with the popup landed over it and
// tower_roof.png scrolled up to the roof with a toast.
#include <cstdlib>
#include <string>

#include "host/last_frame_shot.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/tem_parent.h"
#include "presentation/toasts.h"
#include "presentation/x_button2.h"
#include "presentation_world.h"
#include "runtime/draw/sprite_bank.h"
#include "sample_tower.h"

namespace {

// A popup like the offline-earnings window: veil, backdrop, caption and amount.
class SamplePanel : public temParent {
 public:
  void onCreate() override {
    temParent::onCreate();
    TargetY = 600;
    depth = -40;
  }
  void onPanelLanded() override { makeCloseButton(x + 262, y - 380); }
  void onDraw(rt::Draw& d) override {
    PopupVeil(d, DarkAlpha, veil::standard);
    d.sprite(spr_offlineBack, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = std::min(1.0, Alpha)});
    d.setFont(Font::font42);
    d.setHalign(rt::HAlign::center);
    draw_outline(d, x, y - 250, "Welcome#back!");
    d.setFont(Font::font35);
    drawSh2(d, x, y - 20, "$ 12,500", rt::Colour::yellow);
    draw_outlineSoft(d, x, y + 120, "Collect");
  }
};

class SceneryShot : public PresentationWorld {
 protected:
  ArtSUK* art = nullptr;
  SampleTowerOwner* owner = nullptr;
  void SetUp() override {
    art = w().create<ArtSUK>(0, 0, 0);
    SampleTower::fitWalls(*art);
    owner = w().create<SampleTowerOwner>(0, 0, -17);
  }
  // Clouds drift behind and in front of the tower; each lives at least 50 frames.
  void addClouds() {
    emitParticles(art->SnameM2, 520, 260, art->CloudsLeftP);
    emitParticles(art->SnameM7, 200, 420, art->CloudsRightP);
    emitParticles(art->SnameM2, 640, 120, art->CloudsLeftP);
  }
  // Index in this frame's sprite draws of the first one of a picture, -1 when not drawn.
  int firstDraw(int spr) {
    const auto& s = g.canvas().sprites;
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i].spr == spr) return int(i);
    return -1;
  }
  static const char* shotDir() { return std::getenv("HOTEL_SHOT"); }
  void shoot(const char* file) {
    if (const char* dir = shotDir()) {
      ASSERT_TRUE(host::stepIntoScreenshot(w(), std::string(dir) + "/" + file));
    }
  }
};

TEST_F(SceneryShot, TowerLayersAndAPopupDrawInDepthOrder) {
  step(99);
  addClouds();
  shoot("tower_ground.png");
  w().create<SamplePanel>(0, 0, 0);
  step(30);
  const int order[] = {spr_skyBack,        spr_cloud,        spr_outerWall1,  spr_wall1,      spr_roof1,
                       spr_floorInterior0, spr_pillarBronze, spr_plateBronze, spr_floorStar2, spr_rankBadge1,
                       spr_bottomBar,      spr_offlineBack,  spr_closeButton};
  int last = -1;
  for (int spr : order) {
    const int at = firstDraw(spr);
    ASSERT_GE(at, 0) << rt::sprites().info(spr).name << " not drawn";
    EXPECT_GT(at, last) << rt::sprites().info(spr).name << " drawn too early";
    last = at;
  }
  // The veil lies between the tower and the popup's own picture.
  ASSERT_FALSE(g.canvas().rects.empty());
  EXPECT_NEAR(g.canvas().rects.back().alpha, 0.65, 1e-9);
  shoot("tower_panel.png");

  // Scrolled up to the roof with a toast showing.
  owner->tower.massY = 1380;
  showToast<NotEnoughCashUI>();
  addClouds();
  if (auto* p = w().first<SamplePanel>()) {
    if (auto* b = w().find(p->myXButton)) b->destroy();
    p->destroy();
  }
  step(20);
  EXPECT_GE(firstDraw(spr_hotelStar1), 0);
  EXPECT_GT(firstDraw(spr_hotelStar1), firstDraw(spr_roof1));
  shoot("tower_roof.png");
}

}  // namespace
