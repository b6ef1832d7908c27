/*
 * Flies a ship from one button: step() thrusts along the heading while it is held and turns the
 * hull while it is not, then caps the speed, runs down the gun and checks for defeat and victory.
 * Three alarms that set themselves again run beside it, for volleys, the flame's frame and the
 * exhaust puffs. They share avanzando with step(), directly for the puffs and through varfuego for
 * the flame. Shots take the points, pickups arm the gun, and the knock-out itself happens in
 * step().
 */
#include "games/08_naves/ship.h"

#include "assets/08_naves.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/particles.h"
#include "games/08_naves/pickups.h"
#include "games/08_naves/shot.h"
#include "games/kit/screen_wrap.h"
#include "games/kit/speed_limit.h"
#include "match_frame/player_button.h"

namespace kandoria::naves {
namespace {

constexpr int kStartDelay = 5;
constexpr double kThrust = 10;
constexpr double kSpeedLimit = 10;
// Far enough ahead that a new shot does not start inside its own ship, whose radius of 27 and the
// shot's 4 make 31.
constexpr double kMuzzleDistance = 70;
constexpr int kVolleyFrames = 10;
constexpr int kThrustingFlameFrames = 5;
constexpr int kIdleFlameFrames = 20;
constexpr int kPuffFrames = 2;
constexpr double kPuffDistance = 32;
constexpr double kPuffScatter = 10;
constexpr double kPuffFade = 0.05;
constexpr int kWreckPieces = 50;

// It gathers speed gently, crosses the screen from rest in three and a half seconds, and drifts a
// long way. Four hits come quickly, so a nimbler ship makes for a match of ten seconds.
constexpr double kRadius = 27;
constexpr double kAcceleration = 0.075;
constexpr double kDrag = 0.003;
constexpr double kBounce = 0.6;

struct Flame {
  const Sprite* sprite;
  double distance;
  Angle spread;  // two flames, this far to either side of the tail; one flame if 0
  double scale;
};

struct ShipSlot {
  TypeName type;
  const Sprite* hull;
  double idle_turn;  // clockwise
  const Sound* ignition;
  Flame flame;
};

// The flame's values are sprite, distance behind the ship, spread and scale. Slot 2 alone turns
// counterclockwise.
constexpr PerSlot<ShipSlot> kShips{{
    {"obj_jugador1j8", &spr_nave1, +4, &snd_vuela1j8, {&spr_fuegoatras_1, 40, 15_deg, 0.8}},
    {"obj_jugador2j8", &spr_nave2, -4, &snd_vuela2j8, {&spr_fuegoazulatras, 40, 0_deg, 0.8}},
    {"obj_jugador3j8", &spr_nave3, +4, &snd_vuela1j8, {&spr_fuegoatras_1, 50, 0_deg, 0.9}},
    {"obj_jugador4j8", &spr_nave4, +4, &snd_vuela2j8, {&spr_fuegoatras_1, 40, 0_deg, 1}},
    {"obj_jugador5j8", &spr_nave5, +4, &snd_vuela2j8, {&spr_fuegoatras_2, 50, 0_deg, 1}},
    {"obj_jugador6j8", &spr_nave6, +4, &snd_vuela2j8, {&spr_fuegoatras_2, 36, 8_deg, 0.8}},
}};

class TrailPuff final : public Fading {
 public:
  TrailPuff() : Fading("obj_rastro", spr_rastro, kPuffFade) {
    depth = 1;  // just behind the ships
  }
};

}  // namespace

Ship::Ship(Slot slot, Angle facing)
    : Contender(kShips[slot].type, slot, kStartDelay),
      gun_(*this, kMuzzleDistance, Shot::kImpulse) {
  angle = facing;
}

void Ship::created() {
  Contender::created();
  sprite = kShips[slot()].hull;
  solid = true;
  // The mass follows from the two constants: 10 / 0.075 is about 133, so each step's impulse of 10
  // adds 0.075 units a frame. Changing kThrust alone leaves the acceleration as it is.
  add_body({.shape = Shape::circle(kRadius),
            .mass = kThrust / kAcceleration,
            .drag = kDrag,
            .friction = 0,  // so that it slides off a button that it is driven against
            .bounce = kBounce});
  // Needs the body that add_body() has just made, and replaces the facing given to the constructor
  // for this slot.
  if (slot() == Slot{2}) body().set_rotation(180);

  collides_with<PlayerButton>();
  collides_with<obj_colisionador_naves>().then([this] { play_unless_playing(snd_impactonavesj8); });
  senses<WeaponPickup>().then(&Ship::take);

  // Each of these alarms rings once, and its handler sets it again; a handler that returned early
  // without doing so would end its cycle.
  volley_.set(kVolleyFrames);
  flame_.set(varfuego);
  exhaust_.set(kPuffFrames);
}

void Ship::removed() {
  play(snd_muertej8);
  burst(room(), obj_particulas, kWreckPieces, sprite_area(),
        {&slot().sprite(kColourParticles), &spr_part_humo2, &spr_part_humo1});
  play(snd_explo8bit);
  play(snd_error);
}

void Ship::held() {
  if (state().juego) avanzando = true;
}

void Ship::pressed() {
  if (state().juego) play(*kShips[slot()].ignition);
}

void Ship::step() {
  avanzando ? thrust() : body().rotate(kShips[slot()].idle_turn);
  // The limit holds for x and y separately, so a ship on the diagonal can reach about 14.1 units a
  // frame, still below a shot's 15.
  velocity = limited_per_axis(velocity, kSpeedLimit);
  gun_.run_down();
  // A hit only takes a point in Shot::hit(); the ship goes out here, before the check for a last
  // survivor.
  if (out_of_lives()) knock_out();
  win_if_last_one_standing();
  // Read when flame_ is next set, so a change of pace shows only after the current wait: up to 20
  // frames when thrust begins.
  varfuego = avanzando ? kThrustingFlameFrames : kIdleFlameFrames;
}

void Ship::outside_room() { wrap_around_screen(*this); }

void Ship::thrust() {
  body().apply_impulse(polar(kThrust, angle));
  // Fixing the rotation keeps the heading steady under thrust, so knocks do not steer the ship
  // while the button is held.
  body().fix_rotation();
}

void Ship::take(WeaponPickup& pickup) {
  gun_.arm();
  pickup.remove();
}

void Ship::fire_volley() {
  // The volley alarm runs whether or not the gun is armed, so a fresh pickup fires its first
  // volley within ten frames.
  gun_.fire_if_armed<Shot>();
  volley_.set(kVolleyFrames);
}

void Ship::flicker_flame() {
  // The remainder brings the last frame back to 0, which keeps the index valid for sprites of
  // differing length.
  imaindexfuego = (imaindexfuego + 1) % kShips[slot()].flame.sprite->frame_count();
  flame_.set(varfuego);
}

void Ship::drop_puff() {
  if (avanzando) {
    const Vec2 tail = position - polar(kPuffDistance, angle);
    // The scatter is vertical whatever the heading: it widens the trail of a ship flying sideways,
    // and only shifts puffs along the trail of one flying up or down.
    create<TrailPuff>(tail + Vec2{0, random().real(-kPuffScatter, kPuffScatter)});
  }
  exhaust_.set(kPuffFrames);
}

void Ship::draw(Canvas& canvas) {
  draw_self(canvas);

  const Flame& flame = kShips[slot()].flame;
  const auto draw_flame = [&](Angle offset) {
    // The offset moves the flame around the ship, but its sprite keeps the ship's own angle. A
    // spread of 15 degrees gives two parallel flames, and 0 gives one.
    canvas.sprite(*flame.sprite, position - polar(flame.distance, angle + offset),
                  {.frame = static_cast<double>(imaindexfuego),
                   .scale = {flame.scale, flame.scale},
                   .angle = angle});
  };
  draw_flame(-flame.spread);
  if (flame.spread != 0_deg) draw_flame(flame.spread);
}

}  // namespace kandoria::naves
