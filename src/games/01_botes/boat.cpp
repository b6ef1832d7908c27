/*
 * A boat steered by one button: it rotates while the button is up and drives along its heading
 * while it is held. The button handlers set the flag and the sounds, `step()` turns the flag into
 * forces, spray and ripples, and the collision handlers play the bumps. The score doubles as the
 * picture index, so whatever raises it also changes how the boat looks.
 */
#include "games/01_botes/boat.h"

#include <algorithm>

#include "assets/01_botes.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "games/01_botes/ripple.h"
#include "games/kit/screen_wrap.h"
#include "games/kit/speed_limit.h"
#include "match_frame/player_button.h"

namespace kandoria::botes {
namespace {

constexpr double kIdleTurn = 4;  // clockwise
constexpr double kDriveForce = 20;
constexpr double kSpeedLimit = 10;  // on each axis
constexpr double kSternOffset = 50;
constexpr Vec2 kSprayArea{60, 60};
constexpr int kSprayPerFrame = 2;
constexpr int kWallSoundPause = 30;

// It cruises at 6 units a frame, and glides on for about three lengths.
constexpr double kMass = 3;
constexpr double kDrag = 0.018;

constexpr PerSlot<TypeName> kTypes{{"obj_jugador1_j1", "obj_jugador2_j1", "obj_jugador3_j1",
                                    "obj_jugador4_j1", "obj_jugador5_j1", "obj_jugador6_j1"}};

// The bow is the point at x = 62, so an angle of 0 faces right.
Shape hull() {
  return Shape::polygon({{-50, -33}, {16, -33}, {46, -22}, {62, 0}, {46, 22}, {16, 33}, {-50, 33}});
}

}  // namespace

Boat::Boat(Slot slot, Angle heading) : Player(kTypes[slot], slot) { angle = heading; }

void Boat::created() {
  Player::created();
  sprite = &slot().sprite(kBoatSprites);
  depth = layer::kEffects - 1;  // the spray shows in its wake, not on its deck
  solid = true;
  add_body({.shape = hull(),
            .mass = kMass,
            .drag = kDrag,
            .spin_drag = 0.15,
            .friction = 0,
            .bounce = 0.5});
  collides_with<Boat>().then(&Boat::bump_boat);
  collides_with<Wall>().then(&Boat::bump_wall);
  collides_with<PlayerButton>();
}

void Boat::pressed() {
  if (!state().juego) return;
  play(snd_splash);
  // The voice is kept so that `released()` can stop this very sound.
  audio = play(snd_enelagua);
}

void Boat::released() {
  avanzando = false;
  engine().audio().stop(audio);
}

void Boat::step() {
  if (state().juego) sail();
  velo = random().pick({1, -1});
  // Clamped because the score may pass the winning one, while the frame must stay within the range
  // used here.
  frame = std::clamp(score(), 0, kWinningScore);
}

void Boat::sail() {
  // Locked while driving, so that a bump cannot turn the boat off its heading.
  body().fix_rotation(avanzando);
  if (avanzando) {
    burst(room(), obj_particulas_sinfisica, kSprayPerFrame, Rect::around(position, kSprayArea),
          {&spr_part_neutra, &spr_part_humo1});
    body().apply_force(polar(kDriveForce, angle));
  } else {
    body().rotate(kIdleTurn);
  }
  // Limits x and y separately, so a diagonal course may reach about 14 in all.
  velocity = limited_per_axis(velocity, kSpeedLimit);
  // Sound is armed again only when the boat is clear on all sides, so two hulls that keep rubbing
  // make one noise, not one per contact.
  if (!puedosonar && in_open_water()) puedosonar = true;
  if (avanzando) create<Ripple>(stern());
}

void Boat::outside_room() { wrap_around_screen(*this); }

// The lower slot of the two makes the sound.
void Boat::bump_boat(const Boat& other) {
  // For slots 1 and 2, the boat in slot 2 returns here and the other one plays, using its own
  // flag.
  if (other.slot() < slot() || !state().sonido || !puedosonar) return;
  play(snd_impactonavesj8);
  puedosonar = false;
}

void Boat::bump_wall() {
  // The order matters: with sound off, the pause is not started.
  if (state().sonido && sonarsolido.try_start(kWallSoundPause)) play(snd_impactonavesj8);
}

bool Boat::in_open_water() const {
  constexpr std::array<Vec2, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  // Tests one unit each way, so merely touching a solid counts as not clear.
  return std::ranges::all_of(
      kSides, [this](Vec2 side) { return room().place_free(*this, position + side); });
}

// The offset of 50 matches the flat rear edge of the hull.
Vec2 Boat::stern() const { return position - polar(kSternOffset, angle); }

void Boat::draw(Canvas& canvas) {
  draw_self(canvas);
  // `velo` is 1 or -1 at random in each step, which mirrors the propeller across its axis and
  // makes it seem to spin.
  canvas.sprite(spr_heli, stern(), {.scale = {1, velo}, .angle = angle});
}

}  // namespace kandoria::botes
