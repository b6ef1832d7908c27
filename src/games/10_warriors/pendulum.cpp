/*
 * Builds a ball that swings on a chain of jointed bodies. The static root holds the top, each link
 * turns freely about the piece above it, and the ball is locked to the last link. From then on
 * physics alone moves them, and the ball's handlers add only sound.
 */
#include "games/10_warriors/pendulum.h"

#include "assets/10_warriors.h"
#include "games/10_warriors/mace.h"
#include "games/10_warriors/obstacles.h"

namespace kandoria::warriors {
namespace {

constexpr int kLinks = 5;
constexpr double kLinkLength = 75;
constexpr int kHushFrames = 30;
constexpr std::array kKnockSounds{&snd_golpebola1, &snd_golpebola2};

// A ball much heavier than its links would stretch the chain.
constexpr double kBallMass = 30;
constexpr double kLinkMass = 3;
constexpr double kDrag = 0.003;

class PendulumLink final : public Actor {
 public:
  PendulumLink() : Actor("obj_eslabonvik_condens") {}

 private:
  void created() override {
    sprite = &spr_cadena;
    depth = 2;
    // The inertia is that of the link's whole mass held one link length away: 3 * 75 * 75 = 16875.
    add_body({.mass = kLinkMass,
              .inertia = kLinkMass * kLinkLength * kLinkLength,
              .drag = kDrag,
              .spin_drag = 0.1});
  }
};

}  // namespace

void Pendulum::created() {
  add_body({.kind = BodyKind::kStatic});
  Instance* previous = this;
  for (int i = 0; i < kLinks; ++i) {
    auto& eslabon = create<PendulumLink>(previous->position + Vec2{0, kLinkLength});
    room().physics().join(*previous, eslabon, RevoluteJoint{.anchor = previous->position});
    previous = &eslabon;
  }
  // The last link sits 375 below the root and the ball 490, which leaves a gap of 115 for draw to
  // fill.
  auto& bola = create<Ball>(position + Vec2{0, kLength});
  room().physics().join(*previous, bola, RevoluteJoint{.anchor = bola.position, .limits = kLocked});
}

void Ball::created() {
  sprite = &spr_obst_circ;
  add_body({.shape = Shape::circle(42), .mass = kBallMass, .drag = kDrag, .bounce = 0.7});
  collides_with<obj_padre_mazas>().then([this] { play(kKnockSounds); });
  collides_with<Ball>().then(&Ball::knock_on_ball);
  collides_with<Platform>();
}

void Ball::knock_on_ball() {
  // Balls that stay in touch would otherwise sound again and again. Each ball keeps its own count.
  if (puedosonar.try_start(kHushFrames)) play(kKnockSounds);
}

// The ball is locked to the last link, so the chain between the two turns with it.
void Ball::draw(Canvas& canvas) {
  // This is 490 - 6 * 75 = 40, so on a straight chain the extra picture sits 450 below the root,
  // where a sixth link would be.
  constexpr double kLastStretch = Pendulum::kLength - (kLinks + 1) * kLinkLength;
  canvas.sprite(spr_cadena, position + rotated({0, -kLastStretch}, angle), {.angle = angle});
  draw_self(canvas);
}

}  // namespace kandoria::warriors
