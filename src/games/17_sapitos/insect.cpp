/*
 * Carries a fly or a rocket across the room, or to the frog whose tongue caught it. step() looks
 * for tongues before it moves, so a catch starts the pull in the same frame. pull_in() hands the
 * catch to the frog and removes the insect. removed() also runs for one that has flown out, and
 * tells the two apart by position.
 */
#include "games/17_sapitos/insect.h"

#include "assets/17_sapitos.h"
#include "effects/animations.h"
#include "games/17_sapitos/controller.h"

namespace kandoria::sapitos {
namespace {

constexpr Range kSpeeds{6, 12};
constexpr double kPullSpeed = 32;
constexpr double kArrivalDistance = 10;
constexpr Range kFlightPath{-100, 1380};
constexpr Range kInSight{10, 1270};

}  // namespace

Insect::Insect(Heading heading)
    : Actor(heading == Heading::kRight ? "obj_inescto_iad" : "obj_insecto_dai"),
      heading_(heading) {}

// The sprite is the only record of the kind, so a rocket picture added to the choice in created()
// must be excluded here too.
bool Insect::fly() const { return sprite != &spr_cohetesapo && sprite != &spr_cohetesapo2; }

void Insect::created() {
  sprite =
      random().pick({&spr_mosca, &spr_mosca2, &spr_moscadiablo, &spr_cohetesapo, &spr_cohetesapo2});
  animation_speed = 0.2;
  depth = -2;
  scale.x = heading_ == Heading::kRight ? 1 : -1;
  // Needs scale.x from the line above for its sign: a speed of 8 becomes -8 when heading left.
  velocidad = random().real(kSpeeds) * scale.x;
  flight_sound_.set(random().whole(30, 60));
}

void Insect::step() {
  stick_to_tongues();
  if (pegada) {
    pull_in();
  } else {
    position.x += velocidad;
  }
  if (position.x < kFlightPath.low || position.x > kFlightPath.high) remove();
}

// Every free tongue that it touches is used up, and the last of them has it. So a frog can steal
// what another is pulling in.
void Insect::stick_to_tongues() {
  for (Frog& frog : room().all<Frog>()) {
    Tongue* tongue = frog.tongue();
    if (tongue == nullptr || tongue->pegada || distance_to(*tongue) > 0) continue;
    // Tested before pegada is set, so only the first catch is heard, not a steal.
    if (!pegada) play(snd_eat);
    pegada = frog;
    tongue->pegada = true;
  }
}

void Insect::pull_in() {
  if (distance_to(pegada->position) > kArrivalDistance) {
    position += polar(kPullSpeed, direction(position, pegada->position));
    return;
  }
  if (fly()) {
    pegada->swallow_fly();
  } else {
    pegada->swallow_rocket(*this);
  }
  remove();
}

void Insect::removed() {
  // One that flew out is beyond -100 or 1380, so it goes without any effect.
  if (position.x <= kInSight.low || position.x >= kInSight.high) return;
  // A rocket heading left splashes as a fly does; one heading right makes the controller groan
  // instead.
  if (fly() || heading_ == Heading::kLeft) {
    create<Splash>(position);
  } else if (auto* controller = room().oldest<Controller>()) {
    controller->groan_soon();
  }
}

// The alarm is not set again, so an insect gets one chance to be heard.
void Insect::sound_flight() {
  if (!state().juego) return;
  if (!fly()) {
    play_unless_playing(snd_cohetepasa);
  } else if (random().one_in(4)) {
    play_unless_playing(snd_zumbido);
  }
}

}  // namespace kandoria::sapitos
