/*
 * Plays a lumberjack that jumps on a button press and loses a point to each log that hits it. Each
 * step measures the ground, then handles defeat, then looks for a winner. Defeat puts a falling
 * body in its place, and that body carries the win if this was the last one standing. The check
 * for a winner waits while such a body exists.
 */
#include "games/03_lenador/lumberjack.h"

#include "assets/03_lenador.h"
#include "effects/solids.h"
#include "effects/sound_groups.h"
#include "games/03_lenador/dead_lumberjack.h"
#include "games/03_lenador/log.h"
#include "games/kit/ledger.h"

namespace kandoria::lenador {
namespace {

constexpr int kStartDelay = 5;
constexpr int kBlinkFrames = 5;
constexpr double kJumpImpulse = 180;
constexpr double kGroundReach = 2;
constexpr double kJumpAnimation = 0.12;
constexpr double kMarkerY = 416;
constexpr double kMarkerSetBack = 10;

// A jump is 90 high and lasts 37 frames, which leaves about a fifth of a second to time it in.
constexpr double kJumpSpeed = 10.2;

struct LumberjackSlot {
  TypeName type;
  bool marker_in_front;
};

constexpr PerSlot<LumberjackSlot> kLumberjacks{{
    {"obj_jugador1j3", true},
    {"obj_jugador2j3", true},
    {"obj_jugador3j3", true},
    {"obj_jugador4j3", false},
    {"obj_jugador5j3", false},
    {"obj_jugador6j3", false},
}};

}  // namespace

Lumberjack::Lumberjack(Slot slot) : Contender(kLumberjacks[slot].type, slot, kStartDelay) {}

void Lumberjack::created() {
  Contender::created();
  sprite = &slot().sprite(kLumberjackSprites);
  yinicial = position.y;
  // Mass is impulse over speed, 180 / 10.2 or about 17.6, so one jump impulse from rest gives
  // exactly the jump speed.
  add_body({.shape = Shape::box(*sprite->box),
            .mass = kJumpImpulse / kJumpSpeed,
            .top_speed = kJumpSpeed,
            .fixed_rotation = true});
  collides_with<Wall>();
  collides_with<Log>().then(&Lumberjack::hit);
  if (auto* ground = room().oldest<Wall>()) {
    // The joint's vertical axis stops logs from pushing the lumberjack sideways. It still collides
    // with the ground it is joined to. Without a wall in the room no joint is made.
    room().physics().join(*this, *ground,
                          PrismaticJoint{.anchor = position, .axis = {0, -100}, .collide = true});
  }
}

void Lumberjack::removed() { play(kScreamSounds); }

void Lumberjack::pressed() {
  // The ground flag comes from the last step's measurement, so a press in mid-air does nothing.
  if (!state().juego || !tocando) return;
  play(snd_saltarj3);
  body().apply_impulse({0, -kJumpImpulse});
}

void Lumberjack::step() {
  feel_for_the_ground();
  // Toppling comes first, so the new body already blocks the win check below in the same step.
  if (out_of_lives()) topple();
  if (!room().exists<DeadLumberjack>()) win_if_last_one_standing();
}

void Lumberjack::feel_for_the_ground() {
  const double height = distance_to<Wall>();
  tocando = height <= kGroundReach;
  // Between 0 and 2 units up it animates and yet may jump again, since the ground test allows a
  // small gap.
  if (height > 0 && state().juego) {
    animation_speed = kJumpAnimation;
  } else {
    frame = 0;
  }
}

void Lumberjack::hit(const Log& log) {
  cost_a_point(*this, log, kNobody);
  blink_.start(kBlinkFrames);
}

void Lumberjack::topple() {
  // The body keeps the mirroring that the room placed it with, so that it does not turn round as it
  // falls. The rooms mirror lumberjacks of any slot, to face their mill.
  auto& muerto = create<DeadLumberjack>(position, *sprite);
  muerto.scale.x = scale.x;
  knock_out();
  // The win is only noted here; the falling body writes the score when it leaves the room.
  if (last_one_standing()) muerto.wins_for = slot();
}

void Lumberjack::draw(Canvas& canvas) {
  // The marker blinks together with the lumberjack.
  if (!blink_.dibujarme) return;
  const bool marker_in_front = kLumberjacks[slot()].marker_in_front;
  if (!marker_in_front) draw_marker(canvas);
  draw_self(canvas);
  if (marker_in_front) draw_marker(canvas);
}

void Lumberjack::draw_marker(Canvas& canvas) const {
  // The marker follows the jump: 90 units up gives 416 - 90 = 326.
  const double nuevay = yinicial - position.y;
  canvas.sprite(slot().sprite(kMarkers),
                {position.x - kMarkerSetBack * slot().inward(), kMarkerY - nuevay});
}

}  // namespace kandoria::lenador
