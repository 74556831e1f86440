// The tower and the sky around it: backdrops, bars, walls, roof, floors, tier plates, stars,
// pillars, rank badges, clouds, the comet and the twinkling stars.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "presentation/effect_row.h"

using namespace fxdef;
using enum FxRoutine;

namespace {

// A mirror of -1 turns the picture left to right, so one sprite serves both sides of the tower.
// The factor 1.035 is in both size and scale, and as these multiply the pillar is drawn at about
// 1.071 times its picture.
constexpr Fx pillar(int picture, double mirror) {
  return stamp(picture).size(1.035).scale(1.035 * mirror, 1.035);
}
// Only the height is stretched; the width keeps its size and takes just the sign of mirror.
constexpr Fx wall(int picture, double mirror) {
  return stamp(picture, R).scale(mirror, 1.05);
}
// Both direction bounds are equal, so a cloud moves exactly level: 180 is left, 0 is right. It
// shrinks slowly, a cloud born at 0.5 being down to about 0.31 after the longest life of 550
// frames.
constexpr Fx cloud(double direction) {
  return effect(spr_cloud, R).life(50, 550).size(0.5, 1, -0.00035).alpha(0.65, 0.5, 0)
      .dir(direction, direction).speed(0.5, 3, -0.001);
}

// Left and right rows share one sprite and differ only in the sign of mirror. The negative height
// of TopDarkBackP likewise turns its picture upside down, at 0.3 of its height. CometFallP emits
// one CometFallTrashP a frame, and each stays for 20 frames; at the comet's speed of about 10 that
// makes a tail some 200 units long.
constexpr FxRow rows[] = {
    {BackgroundsFX, FX_TYPE(BackBackP), stamp(spr_skyBack, R)},
    {BackgroundsFX, FX_TYPE(BackFrontP), stamp(spr_frontBack, R)},
    {BackgroundsFX, FX_TYPE(TopDarkBackP), stamp(spr_topDarkBand, R).scale(1, -0.3).alpha(0.355)},
    {UIFX, FX_TYPE(BottomUI), stamp(spr_bottomBar, R)},
    {towerAssetsFX, FX_TYPE(CellingP), stamp(spr_roof1, R)},
    {towerAssetsFX, FX_TYPE(floorSideLeftP), wall(spr_wall1, 1)},
    {towerAssetsFX, FX_TYPE(floorSideRightP), wall(spr_wall1, -1)},
    {towerAssetsFX, FX_TYPE(floorSideXLeftP), wall(spr_outerWall1, 1)},
    {towerAssetsFX, FX_TYPE(floorSideXRightP), wall(spr_outerWall1, -1)},
    {towerAssetsFX, FX_TYPE(FloorZeroP), stamp(spr_floorEmpty, R)},
    {towerAssetsFX, FX_TYPE(FloorZeroBuildingP), stamp(spr_floorBuilding, R)},
    {towerAssetsFX, FX_TYPE(FloorMarkP), stamp(spr_floorMark, R)},
    {towerAssetsFX, FX_TYPE(ActualHotelStarsP), stamp(spr_hotelStar1, R)},

    {bronzeTemFX, FX_TYPE(ZeroFloorTemP), stamp(spr_plateEmpty, R)},
    {bronzeTemFX, FX_TYPE(BronzeFloorTemP), stamp(spr_plateBronze, R)},
    {bronzeTemFX, FX_TYPE(SilverFloorTemP), stamp(spr_plateSilver, R)},
    {bronzeTemFX, FX_TYPE(GoldFloorTemP), stamp(spr_plateGold, R)},
    {bronzeTemFX, FX_TYPE(PlatinumFloorTemP), stamp(spr_platePlatinum, R)},
    {bronzeTemFX, FX_TYPE(DiamondFloorTemP), stamp(spr_plateDiamond, R)},
    {bronzeTemFX, FX_TYPE(temStarP), stamp(spr_floorStar1).size(0.45)},
    {bronzeTemFX, FX_TYPE(temStarP2), stamp(spr_floorStar2).size(0.4)},
    {bronzeTemFX, FX_TYPE(temStarP3), stamp(spr_floorStar3).size(0.385)},
    {bronzeTemFX, FX_TYPE(temStarP4), stamp(spr_floorStar4).size(0.385)},
    {bronzeTemFX, FX_TYPE(temStarP5), stamp(spr_floorStar5).size(0.35)},

    {epicUpgradesFX, FX_TYPE(BronzePillarsP), pillar(spr_pillarBronze, 1)},
    {epicUpgradesFX, FX_TYPE(BronzePillarsRightP), pillar(spr_pillarBronze, -1)},
    {epicUpgradesFX, FX_TYPE(SilverPillarsP), pillar(spr_pillarSilver, 1)},
    {epicUpgradesFX, FX_TYPE(SilverPillarsRightP), pillar(spr_pillarSilver, -1)},
    {epicUpgradesFX, FX_TYPE(GoldPillarsP), pillar(spr_pillarGold, 1)},
    {epicUpgradesFX, FX_TYPE(GoldPillarsRightP), pillar(spr_pillarGold, -1)},
    {epicUpgradesFX, FX_TYPE(PlatinumPillarsP), pillar(spr_pillarPlatinum, 1)},
    {epicUpgradesFX, FX_TYPE(PlatinumPillarsRightP), pillar(spr_pillarPlatinum, -1)},
    {epicUpgradesFX, FX_TYPE(DiamondPillarsP), pillar(spr_pillarDiamond, 1)},
    {epicUpgradesFX, FX_TYPE(DiamondPillarsRightP), pillar(spr_pillarDiamond, -1)},

    {towerAssetsFX, FX_TYPE(CloudsLeftP), cloud(180)},
    {towerAssetsFX, FX_TYPE(CloudsRightP), cloud(0)},
    {starryNightFX, FX_TYPE(CometFallP),
     effect(spr_rhombusSparkle, R).life(200).size(0.5, 1).additive().dir(205, 245)
         .speed(10, 10, 0.001).orient(0, 359, 0, true),
     {&ArtSUK::CometFallTrashP, 1}},
    {starryNightFX, FX_TYPE(CometFallTrashP),
     effect(spr_rhombusSparkle, R).life(20).size(0.7, 1, -0.001).alpha(1, 0).additive()},
    {starryNightFX, FX_TYPE(SuddenStarP),
     effect(spr_glint, R).life(5, 50).size(0.35, 0.5, -0.002).alpha(0, 0.7, 0).additive()
         .orient(0, 359)},
};

// Both bounds are inclusive: FloorP covers handles 0 to 7, eight types, while SuperIconP starts at
// 1 and leaves slot 0 out. A picture is found by its distance from the first, so SuperIconP[5]
// takes the sprite four after spr_rankBadge1; inserting a sprite in the middle of such a run
// shifts the ones behind it. The lambdas capture nothing, which lets them convert to the plain
// function pointer in FxFamily.
constexpr FxFamily families[] = {
    {bronzeTemFX, "FloorP", [](ArtSUK& a) { return a.FloorP; }, 0, 7, stamp(spr_floorInterior0)},
    {superIconsFX, "SuperIconP", [](ArtSUK& a) { return a.SuperIconP; }, 1, 30,
     stamp(spr_rankBadge1, R).size(0.585)},
};

}  // namespace

std::span<const FxRow> towerSkyTypes() { return rows; }
// Families have a table of their own because FxRow's pointer to an int member cannot name an
// element of an array.
std::span<const FxFamily> towerSkyFamilies() { return families; }
