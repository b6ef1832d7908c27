/*
 * Reads back the quads that canvas calls leave in a DrawList, then the picture an engine builds
 * from a drifting background, and last the points of a smoothed path.
 */
#include "runtime/path.h"
#include "stage.h"

namespace kandoria {
namespace {

void expect_corner(const Vertex& corner, Vec2 at, double u) {
  EXPECT_NEAR(corner.x, at.x, 0.001);
  EXPECT_NEAR(corner.y, at.y, 0.001);
  EXPECT_NEAR(corner.u, u, 0.001);
}

TEST(Canvas, ASpriteIsScaledThenTurnedCounterclockwiseAndItsFrameWraps) {
  // Less the view, the sprite stands at (100, 100). Scaling makes the 40 by 20 tile 80 wide, and
  // the turn takes its top left corner from (-40, -10) to (-10, 40), as y runs down. Frame 3.9
  // counts as 3, which wraps to 1 of 2.
  DrawList list;
  Canvas(list, {10, 0}).sprite(kTile, {110, 100}, {.frame = 3.9, .scale = {2, 1}, .angle = 90_deg});
  expect_corner(list.at(0).corners[0], {90, 140}, 0.5);
  expect_corner(list.at(0).corners[2], {110, 60}, 1);
}

TEST(Canvas, APartIsCutToThePictureAndAnEmptyOneShowsNothing) {
  DrawList list;
  Canvas canvas(list);
  canvas.sprite_part(kTile, 0, {0, 0, -16, 20}, {});
  canvas.sprite_part(kTile, 0, {0, 0, 10, 99}, {100, 100});
  ASSERT_EQ(list.size(), 1U);
  expect_corner(list[0].corners[0], {100, 100}, 0);
  expect_corner(list[0].corners[2], {110, 120}, 0.125);
}

TEST(Canvas, AStripRepeatsItsFrameWithoutLeavingIt) {
  DrawList list;
  // The coordinates count in frames, so the strip is split at x 50, where they cross 0. Frame 1
  // spans u 0.5 to 1, which puts -0.5 at 0.75.
  const StripEdge edges[]{{{0, 0}, {0, 10}, -0.5}, {{100, 0}, {100, 10}, 0.5}};
  Canvas(list).strip(kTile, 1, edges, kWhite);
  ASSERT_EQ(list.size(), 2U);
  expect_corner(list[0].corners[0], {0, 0}, 0.75);
  expect_corner(list[0].corners[1], {50, 0}, 1);
  expect_corner(list[1].corners[0], {50, 0}, 0.5);
}

using Backgrounds = Stage;

TEST_F(Backgrounds, ARepeatingLayerCoversTheViewWhereverItHasDrifted) {
  room().view = {333, 0};
  room().backgrounds.push_back({.sprite = &kTile, .position = {-5005, 0}, .repeats = true});
  step();
  EXPECT_LE(engine.picture().front().corners[0].x, 0);
  EXPECT_GE(engine.picture().back().corners[1].x, kScreen.right);
  // 32 tiles of 40 fill the width of 1280, and one more covers a partly visible edge.
  EXPECT_LE(engine.picture().size(), 33U);
}

TEST(SmoothPath, RunsFromEndToEndAndCutsTheCorner) {
  SmoothPath path;
  for (const Vec2 point : {Vec2{100, 100}, {100, 0}, {0, 0}}) path.insert_first(point);
  EXPECT_EQ(path.at(0), (Vec2{0, 0}));
  EXPECT_EQ(path.at(1), (Vec2{100, 100}));
  // The curve runs between the midpoints (50, 0) and (100, 50) and is pulled towards the corner
  // (100, 0), which gives 0.25 * 50 + 0.5 * 100 + 0.25 * 100 = 87.5 for x.
  EXPECT_LT(distance(path.at(0.5), {87.5, 12.5}), 0.001);
  path.erase(2);
  EXPECT_EQ(path.length(), 100);
}

}  // namespace
}  // namespace kandoria
