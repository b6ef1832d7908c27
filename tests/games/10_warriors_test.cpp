#include "assets/10_warriors.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "assets/effects.h"
#include "games/10_warriors/dead_warrior.h"
#include "games/10_warriors/obstacles.h"
#include "games/10_warriors/pendulum.h"
#include "games/10_warriors/warrior.h"

#include "match_frame/player_button.h"
#include "support/match.h"

namespace kandoria::warriors {
namespace {

constexpr int kWarriors = 10;

// Moves a mace together with its chain.
void put(Match& match, Mace& mace, Vec2 at, Vec2 velocity = {}) {
  const Vec2 from = mace.position;
  for (ChainLink& link : match.room().all<ChainLink>()) {
    if (distance(link.position, from) > 80) continue;
    link.position += at - from;
    link.velocity = velocity;
  }
  mace.position = at;
  mace.velocity = velocity;
}

Mace& thrown_by(Match& match, int slot) {
  match.tap(slot);
  return match.newest<Mace>();
}

TEST(Warriors, HoldingStopsTheSwingAndTheMaceFliesAlongItWithItsChainWhole) {
  for (const auto& [slot, aim] : {std::pair{1, 300_deg}, {2, -300_deg}}) {
    Match match(kWarriors, 2);
    match.step(50);
    match.hold(slot, 30);
    const auto& mace = match.newest<Mace>();
    EXPECT_LT(abs(turn_between(direction(mace.velocity), aim)), 1_deg);
    EXPECT_NEAR(mace.speed(), 185 / Mace::kMass, 1);

    match.step(10);
    EXPECT_EQ(match.count<ChainLink>(), 4);
    EXPECT_NEAR(distance(mace.position, match.newest<ChainLink>().position), 70, 2);
  }
}

TEST(Warriors, AMaceDroppedThroughItsThrowerEndsFarOutsideAndSilently) {
  Match match(kWarriors, 2);
  match.step(15);
  const Ref mace = thrown_by(match, 1);
  match.hold(1, 10);
  EXPECT_EQ(match.heard(snd_lanzarj2), 1);

  ASSERT_TRUE(match.step_until([&] { return match.player<Warrior>(1).armed(); }));
  EXPECT_FALSE(mace);
  EXPECT_EQ(match.count<ChainLink>(), 0);
  EXPECT_EQ(match.score(1), 0);
  EXPECT_EQ(match.heard(snd_hachasedestruye), 0);
}

TEST(Warriors, AMaceThrownStraightUpComesBackOnItsThrower) {
  Match match(kWarriors, 2);
  match.step(15);
  match.hold(1, 8);
  match.step(120);
  EXPECT_EQ(match.score(1), -1);
  EXPECT_EQ(match.heard(snd_enelblancoj2), 1);
  EXPECT_EQ(match.count("obj_mazasc_inv"), 0);
}

TEST(Warriors, AMaceOutlivesItsThrowerAndCanDecideTheMatch) {
  Match match(kWarriors, 3);
  match.step(10);
  auto& mace = thrown_by(match, 1);
  match.score(1) = kKnockOutScore;
  match.score(2) = kKnockOutScore + 1;
  match.step(3);
  EXPECT_LT(match.newest<DeadWarrior>().velocity.x, 0);

  put(match, mace, match.player<Warrior>(2).position);
  match.step(4);
  EXPECT_GT(match.newest<DeadWarrior>().velocity.x, 0);
  EXPECT_EQ(match.winner(), 3);

  const Angle frozen = match.player<Warrior>(3).aim();
  EXPECT_TRUE(match.step_until([&] { return match.count<DeadWarrior>() == 0; }));
  EXPECT_EQ(match.player<Warrior>(3).aim(), frozen);
}

// Whether a piece of a frame's picture comes from one of the sprite's frames.
bool drawn_from(const Quad& quad, const Sprite& sprite) {
  const Vertex& corner = quad.corners[0];
  const auto within = [](float value, double from, double to) {
    return static_cast<float>(from) <= value && value <= static_cast<float>(to);
  };
  return quad.atlas == sprite.atlas &&
         std::ranges::any_of(sprite.frames, [&](const SpriteFrame& frame) {
           return quad.page == frame.page && within(corner.u, frame.uv.left, frame.uv.right) &&
                  within(corner.v, frame.uv.top, frame.uv.bottom);
         });
}

// How many pieces of the last frame's picture come from one of the sprite's frames.
int times_drawn(Match& match, const Sprite& sprite) {
  return static_cast<int>(std::ranges::count_if(
      match.engine().picture(), [&](const Quad& quad) { return drawn_from(quad, sprite); }));
}

TEST(Warriors, AHitBlinkHidesTheFigureButNotItsPowerBarOrTheMaceInItsHand) {
  Match match(kWarriors, 3);
  match.step(10);
  auto& mace = thrown_by(match, 1);
  match.down(3);
  match.step(6);
  put(match, mace, match.player<Warrior>(3).position);
  match.step();
  ASSERT_EQ(match.score(3), -1);

  const Sprite& figure = Slot{3}.sprite(kWarriorSprites);
  const Sprite& bar = Slot{3}.sprite(kBars);
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_EQ(times_drawn(match, figure), 0);
    EXPECT_EQ(times_drawn(match, bar), 1);
    EXPECT_EQ(times_drawn(match, spr_maza3), 1);
    match.step();
  }
  match.step();
  EXPECT_EQ(times_drawn(match, figure), 1);
  EXPECT_EQ(times_drawn(match, bar), 1);
}

// Where a piece of the picture lies on the screen.
Rect screen_area(const Quad& quad) {
  Rect area{quad.corners[0].x, quad.corners[0].y, quad.corners[0].x, quad.corners[0].y};
  for (const Vertex& corner : quad.corners) {
    area.left = std::min<double>(area.left, corner.x);
    area.top = std::min<double>(area.top, corner.y);
    area.right = std::max<double>(area.right, corner.x);
    area.bottom = std::max<double>(area.bottom, corner.y);
  }
  return area;
}

TEST(Warriors, TheArrowsThatPointOutTheWarriorsStandClearOfTheirFullPowerBars) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    SCOPED_TRACE(players);
    Match match(kWarriors, players);
    match.step(10);
    for (int slot = 1; slot <= players; ++slot) match.down(slot);
    match.step(Warrior::kFullCharge / Warrior::kChargeStep);
    int arrows_seen = 0;
    // The arrows of either side blink, so both halves of a blink are looked at.
    for (int frame = 0; frame < 20; ++frame) {
      match.step();
      std::vector<Rect> bars;
      std::vector<Rect> arrows;
      for (const Quad& quad : match.engine().picture()) {
        if (drawn_from(quad, spr_flecha_identificadora)) arrows.push_back(screen_area(quad));
        if (std::ranges::any_of(kBars, [&](const Sprite* bar) { return drawn_from(quad, *bar); })) {
          bars.push_back(screen_area(quad));
        }
      }
      ASSERT_EQ(bars.size(), static_cast<std::size_t>(players));
      arrows_seen = std::max(arrows_seen, static_cast<int>(arrows.size()));
      for (const Rect& arrow : arrows) {
        for (const Rect& bar : bars) EXPECT_FALSE(arrow.overlaps(bar));
      }
    }
    EXPECT_GT(arrows_seen, 0);
  }
}

TEST(Warriors, TwoMacesThatMeetBothShatter) {
  Match match(kWarriors, 2);
  auto& first = thrown_by(match, 1);
  auto& second = thrown_by(match, 2);
  put(match, first, {600, 450});
  put(match, second, {630, 450});
  match.step();
  EXPECT_EQ(match.heard(snd_hachasedestruye), 2);
  EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{});
}

TEST(Warriors, AMaceOnABlockLastsSixFramesAndSoundsEveryFifth) {
  Match match(kWarriors, 2);
  const Ref mace = thrown_by(match, 1);
  int frames = 0;
  for (; mace && frames < 20; ++frames) {
    put(match, *mace, match.newest<Block>().position - Vec2{0, 50});
    match.step();
  }
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(match.heard(snd_golpepelota), 2);
}

TEST(Warriors, AChainStaysWholeThroughABounce) {
  Match match(kWarriors, 2);
  auto& mace = thrown_by(match, 1);
  put(match, mace, match.newest<Block>().position - Vec2{130, 0}, {18, 0});
  for (int frame = 0; frame < 10; ++frame) {
    match.step();
    ASSERT_NEAR(distance(mace.position, match.room().oldest<ChainLink>()->position), 25, 1);
  }
  EXPECT_LT(mace.velocity.x, 0);
}

// Touching a ball never wears a mace out, so a thrower would wait for ever if two could cradle it.
TEST(Warriors, AMaceLaidBetweenTwoBallsFallsThrough) {
  Match match(kWarriors, 2);
  const Vec2 gap = (match.room().oldest<Ball>()->position + match.newest<Ball>().position) / 2;
  const Ref mace = thrown_by(match, 1);
  put(match, *mace, gap - Vec2{0, 45});
  EXPECT_TRUE(match.step_until([&] { return !mace; }));
}

TEST(Warriors, APendulumHangsStillUntilStruckAndThenSwingsWithoutStretching) {
  Match match(kWarriors, 3);
  const auto& ball = match.newest<Ball>();
  const Vec2 root = match.newest<Pendulum>().position;
  const Vec2 rest = ball.position;
  match.step(120);
  EXPECT_LT(distance(ball.position, rest), 1);

  put(match, thrown_by(match, 1), rest - Vec2{100, 0}, {23, 0});
  double furthest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    match.step();
    furthest = std::max(furthest, ball.position.x - rest.x);
    ASSERT_NEAR(distance(ball.position, root), Pendulum::kLength - 5, 7);
  }
  EXPECT_GT(furthest, 80);
  EXPECT_GT(match.heard(snd_golpebola1) + match.heard(snd_golpebola2), 0);
}

// The scenery agrees with itself: a chain, hanging or swung well out, passes behind no platform,
// and none hangs from under the menu button.
TEST(Warriors, NoPendulumChainPassesBehindAPlatformOrTheMenuButton) {
  constexpr Angle kWidestSwing = 60_deg;
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kWarriors, players);
    match.step();
    const Rect menu = match.newest<InGameMenuButton>().sprite_area();
    for (const Pendulum& pendulum : match.room().all<Pendulum>()) {
      const double half_width = spr_cadena.bounds.width() / 2;
      const Vec2 root = pendulum.position;
      const Rect hanging{root.x - half_width, root.y, root.x + half_width,
                         root.y + Pendulum::kLength};
      EXPECT_FALSE(hanging.overlaps(menu))
          << players << " players: the chain at x " << root.x << " hangs under the menu button";
      const auto behind_a_platform = [&](Angle swing) {
        for (double along = 0; along <= Pendulum::kLength; along += 5) {
          const Rect link = Rect::around(root + polar(along, swing - 90_deg), {2 * half_width, 1});
          for (const Platform& platform : match.room().all<Platform>()) {
            if (link.overlaps(platform.sprite_area())) return true;
          }
        }
        return false;
      };
      for (Angle swing = -kWidestSwing; swing <= kWidestSwing; swing += 2_deg) {
        EXPECT_FALSE(behind_a_platform(swing)) << players << " players: the chain at x " << root.x
                                               << ", swung " << swing.degrees << " degrees";
      }
    }
  }
}

// A swing step is 6 degrees, so a warrior has 60 aims; a charge runs from 0 to 100 in steps of 5.
constexpr int kAims = 60;

double distance_to_box(Vec2 point, const Rect& box) {
  const double dx = std::max({box.left - point.x, 0.0, point.x - box.right});
  const double dy = std::max({box.top - point.y, 0.0, point.y - box.bottom});
  return std::hypot(dx, dy);
}

// A mace is born 74 units out along the aim. Wherever it points, it is born clear of every ball and
// block,
// and even at full charge it needs more than 3 frames to reach another warrior.
TEST(Warriors, NoMaceIsBornInABallOrABlockOrWithinThreeFramesOfAnotherWarrior) {
  constexpr double kMaceRadius = 21;
  constexpr double kBallRadius = 42;
  constexpr double kFullSpeed = Warrior::kFullCharge * Mace::kImpulsePerCharge / Mace::kMass;
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kWarriors, players);
    match.step();
    for (const Warrior& thrower : match.room().all<Warrior>()) {
      for (int aim = 0; aim < kAims; ++aim) {
        const Angle angle = thrower.swing() * aim;
        const Vec2 born = thrower.position + polar(Warrior::kReach, angle);
        for (const Ball& ball : match.room().all<Ball>()) {
          EXPECT_GT(distance(born, ball.position), kMaceRadius + kBallRadius)
              << players << " players: warrior " << thrower.slot().number << " aiming at "
              << angle.degrees << " degrees";
        }
        for (const Block& block : match.room().all<Block>()) {
          EXPECT_GT(distance_to_box(born, block.bounds()), kMaceRadius)
              << players << " players: warrior " << thrower.slot().number << " aiming at "
              << angle.degrees << " degrees, into the block at x " << block.position.x;
        }
        for (const Warrior& other : match.room().all<Warrior>()) {
          if (&other == &thrower) continue;
          for (double flown = 0; flown <= 3 * kFullSpeed; flown += 2) {
            ASSERT_GT(distance_to_box(born + polar(flown, angle), other.bounds()), kMaceRadius)
                << players << " players: warrior " << thrower.slot().number << " aiming at "
                << angle.degrees << " degrees reaches warrior " << other.slot().number << " after "
                << flown;
          }
        }
      }
    }
  }
}

// A struck ball swings on its chain anywhere round its root, so wherever it swings it stays clear
// of every warrior's mace birth circle: a mace is never born inside a ball, at rest or swinging.
TEST(Warriors, NoSwingingBallReachesWhereAMaceIsBorn) {
  constexpr double kMaceRadius = 21;
  constexpr double kBallRadius = 42;
  constexpr double kClear = Warrior::kReach + kMaceRadius + kBallRadius;
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kWarriors, players);
    match.step();
    for (const Pendulum& pendulum : match.room().all<Pendulum>()) {
      for (Angle swing = 0_deg; swing < 360_deg; swing += 1_deg) {
        const Vec2 ball = pendulum.position + polar(Pendulum::kLength, swing - 90_deg);
        for (const Warrior& warrior : match.room().all<Warrior>()) {
          ASSERT_GT(distance(ball, warrior.position), kClear)
              << players << " players: the ball on the root at x " << pendulum.position.x
              << ", swung " << swing.degrees << " degrees, reaches where warrior "
              << warrior.slot().number << " is born";
        }
      }
    }
  }
}

// Puts every pendulum back at rest.
class Stillness {
 public:
  explicit Stillness(Match& match) {
    for (Instance& piece : match.room().all<Instance>()) {
      if (piece.type() == "obj_eslabonvik_condens" || piece.type() == "obj_obst_circ") {
        pieces_.push_back({piece, piece.position, piece.angle});
      }
    }
  }
  void restore() const {
    for (const auto& [piece, at, angle] : pieces_) {
      piece.position = at;
      piece.angle = angle;
      piece.velocity = {};
      piece.body().set_spin(0);
    }
  }

 private:
  struct Piece {
    Instance& piece;
    Vec2 at;
    Angle angle;
  };
  std::vector<Piece> pieces_;
};

// Throws one mace for each aim and charge, each with the balls at rest, and counts whom they
// strike, until every other warrior has been struck or the throws run out.
PerSlot<int> strikes_of(Match& match, int thrower_slot) {
  Warrior& thrower = match.player<Warrior>(thrower_slot);
  const Stillness stillness(match);
  PerSlot<int> strikes{};
  const auto everyone_struck = [&] {
    for (const Warrior& other : match.room().all<Warrior>()) {
      if (&other != &thrower && strikes[other.slot()] == 0) return false;
    }
    return true;
  };
  // Strides through the lattice so that the first throws spread over every aim and charge.
  constexpr int kThrows = kAims * Warrior::kFullCharge / Warrior::kChargeStep;
  for (int n = 0, i = 0; n < kThrows && !everyone_struck(); ++n) {
    i = (i + 7 * kAims + 1) % kThrows;
    const Angle angle = thrower.swing() * (i % kAims);
    const int charge = Warrior::kChargeStep * (1 + i / kAims);
    stillness.restore();
    const Ref mace =
        match.room().create<Mace>(thrower.position + polar(Warrior::kReach, angle), thrower);
    mace->velocity = polar(charge * Mace::kImpulsePerCharge / Mace::kMass, angle);
    const PerSlot<int> before = match.state().puntajeparcial;
    for (int frame = 0; mace && frame < 600; ++frame) match.step();
    if (mace) mace->remove();
    for (const Slot slot : kSlots) {
      strikes[slot] += before[slot] - match.state().puntajeparcial[slot];
    }
    match.state().puntajeparcial = {};
    match.step();
  }
  return strikes;
}

// With the balls hanging still, every warrior can strike every other with some aim and charge.
TEST(Warriors, EveryWarriorCanStrikeEveryOtherPastTheBallsAtRest) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kWarriors, players);
    match.step(15);
    for (const Slot thrower : slots_in_play(players)) {
      const PerSlot<int> strikes = strikes_of(match, thrower.number);
      for (const Slot victim : slots_in_play(players)) {
        EXPECT_TRUE(victim == thrower || strikes[victim] > 0)
            << players << " players: warrior " << thrower.number << " never strikes "
            << victim.number;
      }
    }
  }
}

// Throws one mace at the given aim and charge with the balls at rest, follows it until it is gone,
// and says whether it came back on its thrower.
bool comes_home(Match& match, const Stillness& stillness, int thrower_slot, Angle aim, int charge) {
  Warrior& thrower = match.player<Warrior>(thrower_slot);
  stillness.restore();
  const Ref mace =
      match.room().create<Mace>(thrower.position + polar(Warrior::kReach, aim), thrower);
  mace->velocity = polar(charge * Mace::kImpulsePerCharge / Mace::kMass, aim);
  for (int frame = 0; mace && frame < 600; ++frame) match.step();
  if (mace) mace->remove();
  const bool home = match.state().puntajeparcial[Slot{thrower_slot}] < 0;
  match.state().puntajeparcial = {};
  match.step();
  return home;
}

// A missed mace may fall back on its thrower by itself, but the walls and the side buttons must not
// send it home much more often than that: in these rooms the warriors stand well clear of the
// pocket between each side wall's two buttons, whose faces turned flat throws straight back. A
// throw is sent home by the room when it comes back in the room but not in the same room with every
// block and button taken away.
TEST(Warriors, TheSceneryRarelySendsAMissedMaceHome) {
  constexpr int kMargin = 10;
  for (const int players : {2, 3}) {
    Match room(kWarriors, players);
    Match bare(kWarriors, players);
    room.step(15);
    bare.step(15);
    for (Block& block : bare.room().all<Block>()) block.remove();
    for (PlayerButton& button : bare.room().all<PlayerButton>()) button.remove();
    bare.step();
    const Stillness in_room(room);
    const Stillness in_bare(bare);
    for (const Slot thrower : slots_in_play(players)) {
      const Angle swing = room.player<Warrior>(thrower.number).swing();
      int by_itself = 0;
      int sent_home = 0;
      for (int aim = 0; aim < kAims; ++aim) {
        for (int charge = Warrior::kChargeStep; charge <= Warrior::kFullCharge;
             charge += Warrior::kChargeStep) {
          if (!comes_home(room, in_room, thrower.number, swing * aim, charge)) continue;
          if (comes_home(bare, in_bare, thrower.number, swing * aim, charge)) {
            ++by_itself;
          } else {
            ++sent_home;
          }
        }
      }
      EXPECT_LE(sent_home, by_itself + kMargin)
          << players << " players: warrior " << thrower.number << " is sent home " << sent_home
          << " times and its maces fall back by themselves " << by_itself << " times";
    }
  }
}

}  // namespace
}  // namespace kandoria::warriors
