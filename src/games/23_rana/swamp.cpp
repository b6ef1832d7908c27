#include "games/23_rana/swamp.h"

#include "assets/23_rana.h"
#include "assets/effects.h"

namespace kandoria::rana {
namespace {

constexpr int kMusicDelay = 5;

}  // namespace

void Log::created() {
  sprite = &spr_troncoj10;
  depth = 1;
  // Rough, so that a frog that hits it at a slant does not skid off.
  add_body({.kind = BodyKind::kKinematic, .shape = Shape::box(kSize.x, kSize.y), .friction = 2});
  body().set_rotation(random().real(0, 360));
}

void Log::step() {
  if (!quieto) body().rotate(kTurn);
}

void Controller::created() { music_.set(kMusicDelay); }

void Controller::start_music() { loop(snd_africa); }

}  // namespace kandoria::rana
