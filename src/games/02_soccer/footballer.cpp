/*
 * Drives a footballer with one button: holding it sets a flag, and each step either runs the gait
 * forward or turns it on the spot. The physics body handles the contacts, while the kick itself is
 * applied by the ball. Nothing moves or turns under its own control while play is off.
 */
#include "games/02_soccer/footballer.h"

#include "assets/02_soccer.h"
#include "assets/effects.h"
#include "effects/solids.h"
#include "games/02_soccer/pitch.h"
#include "games/kit/shadow.h"
#include "match_frame/player_button.h"

namespace kandoria::soccer {
namespace {

constexpr double kRunForce = 120;
constexpr double kIdleTurn = 4;

// It runs at 6.1 units a frame, and is nearly that fast after half a second.
constexpr double kMass = 3.3;
constexpr double kDrag = 0.09;

constexpr PerSlot<TypeName> kTypes{{"obj_jugadorj1", "obj_jugador2j1", "obj_jugador3j1",
                                    "obj_jugador4j1", "obj_jugador5j1", "obj_jugador6j1"}};

}  // namespace

Footballer::Footballer(Slot slot, Angle facing) : Player(kTypes[slot], slot) { gait_.face(facing); }

void Footballer::created() {
  Player::created();
  sprite = &slot().sprite(kFootballerSprites);
  // Kept for return_to_start, which the ball calls at each kick-off.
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
  // A hold counts only during play, but a release clears the flag at any time.
  if (state().juego) avanzando = true;
}

void Footballer::step() {
  if (!state().juego) return;
  avanzando ? gait_.run(kRunForce) : turn_on_the_spot();
  if (state().sonido) sound_footsteps();
}

void Footballer::turn_on_the_spot() {
  gait_.turn(kIdleTurn);
  // Cleared on each idle step, so the footballer stops dead when the button is released and does
  // not keep a push.
  velocity = {};
  animation_speed = 0;
  frame = 0;
}

// A foot comes down on frames 1 and 6.
void Footballer::sound_footsteps() {
  // A fractional frame rounds to the same pose for several steps: 0.6 and 1.4 both give 1. The
  // flag lets that footfall sound once, and pose 0 or 2 rearms it.
  const auto pose = std::lround(frame);
  if (pose == 0 || pose == 2) puedesonarpaso = true;
  if ((pose == 1 || pose == 6) && puedesonarpaso) {
    play(snd_camina);
    puedesonarpaso = false;
  }
}

void Footballer::draw(Canvas& canvas) { draw_with_shadow(canvas, *this, spr_sombraj1j1); }

}  // namespace kandoria::soccer
