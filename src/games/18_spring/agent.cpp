#include "games/18_spring/agent.h"

#include <cmath>
#include <utility>

#include "assets/18_spring.h"
#include "assets/effects.h"
#include "games/kit/ledger.h"

namespace kandoria::spring {
namespace {

constexpr double kSquashStep = 0.01;
constexpr double kDeepestSquash = 0.5;
constexpr Vec2 kJumpImpulse{0.35, -0.8};  // for each unit of squash
constexpr Vec2 kGroundProbe{0, 4};
constexpr Vec2 kMarkerOffset{0, -120};
constexpr double kIdleAnimation = 0.2;
constexpr int kCrowdDepth = 180;  // of a relaxed agent, just in front of the scenery

// Under the cave's pull the strongest jump lifts an agent about 143 units and carries it about 250.
constexpr double kMass = 0.038;

struct AgentSlot {
  TypeName type;
  const Sound* jump;
};

constexpr PerSlot<AgentSlot> kAgents{{
    {"obj_agente_spring", &snd_saltoj2},
    {"obj_agente_spring2", &snd_saltarj3},
    {"obj_agente_spring3", &snd_saltoj2},
    {"obj_agente_spring4", &snd_saltoj2},
    {"obj_agente_spring5", &snd_saltoj2},
    {"obj_agente_spring6", &snd_saltoj2},
}};

}  // namespace

Agent::Agent(Slot slot) : Player(kAgents[slot].type, slot) {}

bool Agent::standing() const { return !room().place_free(*this, position + kGroundProbe); }

void Agent::created() {
  Player::created();
  sprite = &slot().sprite(kStandingSprites);
  animation_speed = kIdleAnimation;
  mix = position.x;
  miy = position.y;
  add_body({.shape = Shape::box(*sprite->box),
            .mass = kMass,
            .friction = kGrip.friction,
            .fixed_rotation = true});
  senses<ExitDoor>().then([this](const ExitDoor& door) { score() = door.puntaje; });
  collides_with<Platform>().then(&Agent::land_on);
  collides_with<ScoringSolid>().then(&Agent::start_over);
  collides_with<Wall>();
}

void Agent::held() {
  if (state().juego && standing() && !at_most(altura, kDeepestSquash)) altura -= kSquashStep;
}

// There is no test for ground here: a squash that was built standing jumps even from the air.
void Agent::released() {
  if (!state().juego || at_least(altura, 1)) return;
  const double fuerza = 1 - altura;
  body().apply_impulse(kJumpImpulse * fuerza);
  play(*kAgents[slot()].jump);
  sonarcaida = true;
  altura = 1;
}

void Agent::step() {
  if (velocity.y < 0) {
    sprite = &slot().sprite(kRisingSprites);
    sonarcaida = true;
  } else {
    sprite = &slot().sprite(velocity.y > 0 ? kFallingSprites : kStandingSprites);
  }
  scale.y = altura;
  // In a crowd the shorter stand in front, so that everyone sees how far they have squashed. Of
  // equals the lower slot does, which shows every face in the starting row.
  depth = static_cast<int>(std::lround(altura * kCrowdDepth)) + slot().index();
  animation_speed = state().juego && velocity.y == 0 ? kIdleAnimation : 0;
}

void Agent::land_on(const Platform& platform) {
  score() = platform.puntaje;
  // The frame of a take-off still reports the platform that has just been left.
  if (distance_to(platform) == 0 && std::exchange(sonarcaida, false)) play(snd_paramotor);
}

void Agent::start_over(const ScoringSolid& lava) {
  book_points_lost(*this, lava, kNobody, score() - lava.puntaje);
  create<Agent>({mix, miy}, slot());
  score() = lava.puntaje;
  play(snd_muertej8);
  remove();
}

Rect Agent::marker_bounds() const {
  return slot().sprite(kMarkers).bounds.moved(position + kMarkerOffset);
}

void Agent::draw(Canvas& canvas) {
  draw_self(canvas);
  canvas.sprite(slot().sprite(kMarkers), position + kMarkerOffset);
}

}  // namespace kandoria::spring
