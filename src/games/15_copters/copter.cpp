/*
 * Flies a copter with a board hung from it by a rope joint. The button only sets a flag; step
 * turns it into an impulse each frame, after putting a copter that has flown out back at its entry
 * edge. end_step watches for a copter at rest by a side edge and kicks it loose, and draw adds the
 * rotor and the rope to the copter's own picture.
 */
#include "games/15_copters/copter.h"

#include "assets/15_copters.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/solids.h"
#include "games/15_copters/landscape.h"
#include "match_frame/player_button.h"

namespace kandoria::copters {
namespace {

constexpr double kThrustImpulse = 1;
constexpr double kExhaustDistance = 32;
constexpr double kCrossingMargin = 170;

constexpr double kStuckMargin = 20;
constexpr int kStuckFrames = 300;
constexpr double kKickImpulse = 500;

constexpr int kCrashPause = 300;

// Holding the button half the time keeps it level, at about 6 units a frame. The top speed turns
// the kick into a hop.
constexpr double kMass = 2.3;
constexpr double kDrag = 0.02;
constexpr double kTopSpeed = 11;

constexpr double kRotorSpeed = 0.7;
constexpr double kIdleRotorSpeed = 0.2;
constexpr double kRopeWidth = 3;
constexpr Colour kRopeColour = Colour::hex(0x6b4a34);

struct CopterSlot {
  TypeName type;
  bool roars_at_first_flight;
};

constexpr PerSlot<CopterSlot> kCopters{{
    {"obj_avion1j11_new", true},
    {"obj_avion2j11_new", true},
    {"obj_avion3j11_new", false},
    {"obj_avion4j11_new", false},
    {"obj_avion5j11_new", false},
    {"obj_avion6j11_new", false},
}};

// A drop from nose to tail. It has no corner to hook on to, and is low enough for two that meet
// head on to slip past each other in the gap between two buttons.
Shape hull(Slot slot) {
  // This is 1 or -1 and mirrors the hull: the nose circle sits at x 10 or -10, the tail at -44 or
  // 44. The circle's lowest point is -13 + 27 = 14 below the position, equal to kSkidHeight, so
  // change the two together.
  const double ahead = slot.inward();
  return Shape::circle(27, {10 * ahead, -13}) +
         Shape::polygon(
             {{-44 * ahead, -24}, {-44 * ahead, -16}, {-1 * ahead, 11}, {5 * ahead, -39}});
}

}  // namespace

Copter::Copter(Slot slot) : Player(kCopters[slot].type, slot), roar_(*this, snd_helicoptero) {}

void Copter::created() {
  Player::created();
  sprite = &slot().sprite(kCopterSprites);
  animation_speed = 0.02;
  roar_.start(kCopters[slot()].roars_at_first_flight);

  add_body({.shape = hull(slot()),
            .mass = kMass,
            .drag = kDrag,
            .friction = 0.02,
            .bounce = 0.3,
            .top_speed = kTopSpeed,
            .fixed_rotation = true});
  collides_with<obj_colisionador_copters>().then(&Copter::sound_crash);
  collides_with<Platform>();
  collides_with<Ground>();
  collides_with<Wall>();
  collides_with<PlayerButton>();

  tabla = create<Board>(position, slot());
  room().physics().join(*this, *tabla, RopeJoint{position, position, kRopeLength, true});
}

void Copter::step() {
  set_scale(scale_near_ground(*this));
  cross_screen_edges();
  if (!state().juego) return;
  if (avanzando) thrust();
  animation_speed = random().pick({0.02, 0.04});
  roar_.run_down();
  roar_.roar_if_due(speed());
}

void Copter::cross_screen_edges() {
  const double entry = slot().on_left() ? kScreen.left : kScreen.right;
  // Distance from the entry edge, positive in either direction of flight: a copter from the right
  // that is 100 units in has -100 * -1 = 100. Below 0 it has backed out, and is held at the edge.
  const double flown = (position.x - entry) * slot().inward();
  if (flown < 0) {
    position.x = entry;
  } else if (flown > kScreen.width() + kCrossingMargin) {
    position.x = entry;
    // The board comes along, or the rope would be stretched across the whole screen.
    if (tabla) tabla->position = position;
  }
}

void Copter::thrust() {
  body().apply_impulse(polar(kThrustImpulse, thrust_angle()));
  create<ExhaustPuff>(position + polar(kExhaustDistance, slot().on_left() ? 190_deg : 350_deg));
}

void Copter::sound_crash() {
  // The speed is tested before the pause is started, so a soft touch cannot silence a hard crash
  // that follows it.
  if (!state().juego || speed() <= SharedState::velocidadsonar) return;
  if (sonarchoque.try_start(kCrashPause)) play(snd_impactonavesj8);
}

void Copter::end_step() {
  const bool by_an_edge = position.x < kStuckMargin || position.x > kScreen.right - kStuckMargin;
  // Moving off does not clear the count, only a kick does, so the 300 frames may add up over
  // several rests.
  if (speed() == 0 && by_an_edge) ++atorado;
  if (atorado < kStuckFrames) return;
  body().apply_impulse(polar(kKickImpulse, thrust_angle()));
  atorado = 0;
}

void Copter::draw(Canvas& canvas) {
  draw_self(canvas);
  rotor_frame_ += avanzando && state().juego ? kRotorSpeed : kIdleRotorSpeed;
  canvas.sprite(spr_helices, position,
                {.frame = rotor_frame_, .scale = scaled(scale, {slot().inward(), 1})});
  if (tabla) canvas.line(position, tabla->position, kRopeWidth, kRopeColour);
}

}  // namespace kandoria::copters
