/*
 * Both traces fade themselves out step by step: a track mark first waits on an alarm, while shell
 * smoke takes a random look and size and starts fading at once.
 */
#include "games/06_tanques/traces.h"

#include "assets/06_tanques.h"
#include "assets/effects.h"

namespace kandoria::tanques {
namespace {

constexpr int kTrackFreshFrames = 15;
constexpr double kTrackFade = 0.01;
constexpr double kSmokeFade = 0.05;

}  // namespace

void TrackMark::created() {
  sprite = &spr_huella;
  depth = layer::kDecals;
  fade_.set(kTrackFreshFrames);
}

void TrackMark::step() {
  // The mark keeps its full look for fifteen frames, until the alarm raises desapa.
  if (desapa) fade_out(kTrackFade);
}

void ShellSmoke::created() {
  sprite = random().pick({&spr_part_humo1, &spr_part_humo2, &spr_part_neutra});
  set_scale(random().real(0.8, 1.2));
  angle = random().angle();
}

void ShellSmoke::step() { fade_out(kSmokeFade); }

}  // namespace kandoria::tanques
