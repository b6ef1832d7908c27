#include "games/05_vikingos/platform.h"

#include <utility>

#include "assets/05_vikingos.h"

namespace kandoria::vikingos {
namespace {

constexpr double kLeft = -1;
constexpr double kRight = +1;
constexpr Range kFlicker{0.1, 0.3};

struct PlatformSlot {
  TypeName type;
  double first_direction;
  bool turns_on_contact;  // as well as in its step, which makes it turn a frame sooner
};

constexpr PerSlot<PlatformSlot> kPlatforms{{
    {"obj_plataforma1j2", kRight, true},
    {"obj_plataforma2j2", kLeft, true},
    {"obj_plataforma3j2", kRight, false},
    {"obj_plataforma4j2", kLeft, false},
    {"obj_plataforma5j2", kRight, false},
    {"obj_plataforma6j2", kLeft, false},
}};

}  // namespace

Platform::Platform(Slot slot, Track track)
    : Actor(kPlatforms[slot].type), slot_(slot), track_(std::move(track)) {}

double Platform::first_direction(Slot slot) { return kPlatforms[slot].first_direction; }

// A platform that turns only in its step runs on for a frame after it meets its marker. Its deck
// reaches a frame's run further at each end, so that it meets the marker a frame sooner: every
// platform of a track then turns as the others do, and their riders keep the distance they start
// at instead of drifting together.
Vec2 Platform::size(Slot slot) {
  const double overrun = kPlatforms[slot].turns_on_contact ? 0 : kTopSpeed;
  return kSize + Vec2{2 * overrun, 0};
}

void Platform::created() {
  sprite = &slot_.sprite(kPlatformSprites);
  depth = 1;
  const Vec2 deck = size(slot_);
  scale.x = deck.x / kSize.x;
  add_body({.kind = BodyKind::kKinematic, .shape = Shape::box(deck.x, deck.y)});
  if (kPlatforms[slot_].turns_on_contact) senses<Marker>().then(&Platform::turn_at);
}

void Platform::step() {
  const double first = first_direction(slot_);
  velocity.x = accelerated(velocity.x, reversa ? -first : first);
  animation_speed = random().real(kFlicker);

  if (!track_.low || !track_.high) return;
  if (touches(*this, track_.low)) head(kRight);
  if (touches(*this, track_.high)) head(kLeft);
}

void Platform::head(double sign) { reversa = sign != first_direction(slot_); }

void Platform::turn_at(const Marker& marker) {
  if (&marker == track_.low.get()) head(kRight);
  if (&marker == track_.high.get()) head(kLeft);
}

}  // namespace kandoria::vikingos
