/*
 * Plays two particle effects in a room, through one shared particle system for each of two depths.
 * Both divide by the sprite's own width, so an effect comes out equally large whatever the
 * picture's resolution.
 */
#include "runtime/flourish.h"

#include "runtime/particle_system.h"
#include "runtime/room.h"

namespace kandoria {
namespace {

ParticleSystem& system_for(Room& room, EffectLayer layer) {
  const int depth = layer == EffectLayer::kAbove ? -150 : 50;
  // The depth alone tells the two systems apart, so they must differ.
  ParticleSystem* system =
      room.find<ParticleSystem>([depth](const Instance& other) { return other.depth == depth; });
  return system != nullptr ? *system : room.create<ParticleSystem>({}, depth);
}

}  // namespace

void show_ring(Room& room, const Sprite& ring, Vec2 at, const Flourish& style) {
  constexpr double kLife = 16;
  // For a medium ring and a sprite 60 wide this is 90 * 2 / 60 = 3: the scale grows from 0 by 3 /
  // 16 a frame and gets there as the life ends.
  const double final_scale = 90 * static_cast<int>(style.size) / ring.size().x;
  system_for(room, style.layer)
      .burst({.sprite = &ring,
              .size = {0, 0},
              .growth = final_scale / kLife,
              .life = {kLife, kLife},
              .last_alpha = 0,
              .tint = style.colour},
             at, 1);
}

void show_rising_smoke(Room& room, const Sprite& puff, Vec2 at, const Flourish& style) {
  const double scale = 16 * static_cast<int>(style.size) / puff.size().x;
  system_for(room, style.layer)
      .burst({.sprite = &puff,
              .size = {scale * 0.6, scale},
              .growth = scale / 50,
              .direction = {70, 110},
              .speed = {1.5, 2.5},
              .orientation = {0, 360},
              .life = {55, 75},
              .first_alpha = 0.9,
              .last_alpha = 0,
              .tint = style.colour},
             at, 3);
}

}  // namespace kandoria
