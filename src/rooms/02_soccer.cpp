#include "assets/02_soccer.h"
#include "effects/scenery.h"
#include "effects/solids.h"
#include "games/02_soccer/ball.h"
#include "games/02_soccer/footballer.h"
#include "games/02_soccer/goalkeeper.h"
#include "games/02_soccer/pitch.h"
#include "rooms/layouts.h"

namespace kandoria::soccer {
namespace {

constexpr Vec2 kCentre{640, 368};  // half way between the goalkeepers' turning points
constexpr double kStartRadius = 235;

// Where the footballers stand around the ball, for each player count. Nobody
// stands in line with a goal, where the kick-off would be a free shot.
constexpr Seating<Angle> kSeats{{
    {{235_deg, 305_deg}},
    {{250_deg, 290_deg, 78_deg}},
    {{235_deg, 305_deg, 55_deg, 125_deg}},
    {{255_deg, 285_deg, 55_deg, 90_deg, 125_deg}},
    {{270_deg, 296_deg, 90_deg, 116_deg, 244_deg, 64_deg}},
}};

// The boards of one half, from the centre: goal post to goal post, below the menu button. The round
// corners carry the ball on to the goal mouth, so that it cannot die in them.
constexpr std::array<Vec2, 10> kBoards{{{-460, -146},
                                        {-449, -209},
                                        {-416, -258},
                                        {-367, -291},
                                        {-304, -302},
                                        {304, -302},
                                        {367, -291},
                                        {416, -258},
                                        {449, -209},
                                        {460, -146}}};
constexpr std::array<Vec2, 2> kFlowers{{{-462, -296}, {462, -296}}};
constexpr double kBoardThickness = 50;
constexpr double kLongestBoard = 130;
constexpr Surface kBoardSurface{.bounce = 0.8};

// The left goal, from the middle of its goal line. The area begins a ball's radius behind the
// barrier's face, so a ball that has not scored is always within a footballer's reach.
constexpr Vec2 kGoalLine{-460, 0};
constexpr Rect kNet{-68, -146, -6, 146};
constexpr double kFrameThickness = 15;
constexpr Rect kBarrier{kNet.left, kNet.top, 0, kNet.bottom};
constexpr Rect kGoalArea{kNet.left, kNet.top, -Ball::kRadius, kNet.bottom};
constexpr Vec2 kKeeperPlace{42, 0};

// In short lengths, because the ball takes the board with the nearest centre for the one it is at.
void place_boards(Room& room, Vec2 from, Vec2 to) {
  const int count = static_cast<int>(std::ceil(distance(from, to) / kLongestBoard));
  const double length = distance(from, to) / count;
  const Shape board = Shape::box({-length / 2, -kBoardThickness, length / 2, 0});
  for (int i = 0; i < count; ++i) {
    room.create<Wall>(lerp(from, to, (i + 0.5) / count), board, kBoardSurface).angle =
        direction(from, to);
  }
}

void place_goal(Room& room, Vec2 line, Angle facing) {
  const Shape posts = Shape::line({{kNet.right, kNet.top},
                                   {kNet.left, kNet.top},
                                   {kNet.left, kNet.bottom},
                                   {kNet.right, kNet.bottom}},
                                  kFrameThickness);
  auto& frame = room.create<GoalFrame>(line, posts);
  frame.angle = facing;
  frame.sprite = &spr_arco;
  frame.depth = layer::kEffects;  // the net lies over a ball that has gone in
  room.create<GoalBarrier>(line, Shape::box(kBarrier)).angle = facing;
  room.create<GoalArea>(line, Shape::box(kGoalArea)).angle = facing;
  room.create<Goalkeeper>(line + rotated(kKeeperPlace, facing)).angle = facing;
}

// The other half is the same, turned about the centre spot.
void place_half(Room& room, Angle turn) {
  const auto at = [turn](Vec2 offset) { return kCentre + rotated(offset, turn); };
  for (std::size_t i = 1; i < kBoards.size(); ++i) {
    place_boards(room, at(kBoards[i - 1]), at(kBoards[i]));
  }
  place_goal(room, at(kGoalLine), turn);
  for (const Vec2 flower : kFlowers) room.create<Flower>(at(flower));
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_estadio});
  auto& marker = room.create<KickOffMarker>(kCentre);
  marker.sprite = &spr_circulo_pixel;
  marker.depth = layer::kDecals;
  room.create<Ball>(kCentre);
  for (const Slot slot : slots_in_play(players)) {
    const Angle seat = kSeats.at(slot, players);
    room.create<Footballer>(kCentre + polar(kStartRadius, seat), slot, seat + 180_deg);
  }
  // The goals come after the footballers, and so do their contacts: a touch that scores in the same
  // frame counts for the one who made it.
  place_half(room, 0_deg);
  place_half(room, 180_deg);
}

}  // namespace kandoria::soccer
