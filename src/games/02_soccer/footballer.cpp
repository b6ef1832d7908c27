#include "games/02_soccer/footballer.h"

#include "assets/02_soccer.h"
#include "assets/effects.h"
#include "effects/solids.h"
#include "games/02_soccer/pitch.h"
#include "games/02_soccer/shadow.h"
#include "match_frame/player_button.h"

namespace kandoria::soccer {
namespace {

constexpr double kRunForce = 120;
constexpr double kStride = 24;  // units run for each frame of the sprite

// It runs at 6.1 units a frame, and is nearly that fast after half a second.
constexpr double kMass = 3.3;
constexpr double kDrag = 0.09;

struct FootballerSlot {
  TypeName type;
  double idle_turn;  // clockwise
  Angle front;       // from the drawn angle
};

constexpr PerSlot<FootballerSlot> kFootballers{{
    {"obj_jugadorj1", +4, 0_deg},
    {"obj_jugador2j1", -4, 180_deg},
    {"obj_jugador3j1", +4, 0_deg},
    {"obj_jugador4j1", -4, 180_deg},
    {"obj_jugador5j1", +4, 0_deg},
    {"obj_jugador6j1", -4, 180_deg},
}};

}  // namespace

Footballer::Footballer(Slot slot, Angle facing) : Player(kFootballers[slot].type, slot) {
  angle = facing - kFootballers[slot].front;
}

Angle Footballer::front() const { return angle + kFootballers[slot()].front; }

void Footballer::created() {
  Player::created();
  sprite = &slot().sprite(kFootballerSprites);
  xini = position.x;
  yini = position.y;
  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .drag = kDrag,
            .spin_drag = 0.2,
            .friction = 0.05,
            .bounce = 0.7});
  collides_with<Footballer>();
  collides_with<GoalFrame>();
  collides_with<GoalBarrier>();
  collides_with<Wall>();
  collides_with<PlayerButton>();
}

void Footballer::held() {
  if (state().juego) avanzando = true;
}

void Footballer::step() {
  if (!state().juego) return;
  avanzando ? run() : turn_on_the_spot();
  if (state().sonido) sound_footsteps();
}

void Footballer::turn_on_the_spot() {
  body().rotate(kFootballers[slot()].idle_turn);
  velocity = {};
  animation_speed = 0;
  frame = 0;
}

void Footballer::run() {
  body().fix_rotation();
  animation_speed = speed() / kStride;
  body().apply_force(polar(kRunForce, front()));
}

// A foot comes down on frames 1 and 6.
void Footballer::sound_footsteps() {
  const auto pose = std::lround(frame);
  if (pose == 0 || pose == 2) puedesonarpaso = true;
  if ((pose == 1 || pose == 6) && puedesonarpaso) {
    play(snd_camina);
    puedesonarpaso = false;
  }
}

void Footballer::draw(Canvas& canvas) { draw_with_shadow(canvas, *this); }

}  // namespace kandoria::soccer
