/*
 * Keeps a pool of short-lived pictures: burst() adds them with random starting values, step()
 * moves and ages them, and draw() shows them with sway and fading worked out on the spot, without
 * changing the stored look.
 */
#include "runtime/particle_system.h"

#include <algorithm>

namespace kandoria {
namespace {

constexpr Angle kWigglePerFrame = 15_deg;

}  // namespace

// One swing takes 24 frames: with phase 0 it is 1 at age 6 and -1 at age 18.
double ParticleSystem::Particle::sway() const {
  return std::sin((phase + kWigglePerFrame * age).radians());
}

void ParticleSystem::burst(const ParticleType& type, Vec2 at, int count) {
  for (int i = 0; i < count; ++i) {
    const double size = random().real(type.size);
    const double launch_speed = random().real(type.speed);
    particles_.push_back({
        .type = type,
        .position = at,
        .velocity = polar(launch_speed, {random().real(type.direction)}),
        .look = {.frame = random().real(0, type.sprite->frame_count()),
                 .scale = {size, size},
                 .angle = {random().real(type.orientation)},
                 .tint = type.tint},
        .phase = random().angle(),
        .life = random().rounded(type.life),
    });
  }
}

void ParticleSystem::step() {
  for (Particle& particle : particles_) {
    const ParticleType& type = particle.type;
    if (const double pace = particle.velocity.length(); pace > 0) {
      // Scales the speed and keeps the direction: at pace 5 and acceleration -2 the factor is 0.6.
      // A particle at rest has no direction to keep, hence the test for a pace above 0.
      particle.velocity = particle.velocity * (std::max(pace + type.acceleration, 0.0) / pace);
    }
    particle.velocity += type.gravity;
    // The sway turns only this frame's movement; the stored velocity stays unturned, so swings do
    // not add up.
    particle.position += rotated(particle.velocity, {type.direction_wiggle * particle.sway()});
    particle.look.scale += {type.growth, type.growth};
    ++particle.age;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Canvas& canvas) {
  for (const Particle& particle : particles_) {
    const ParticleType& type = particle.type;
    Look swayed = particle.look;
    swayed.angle += {type.orientation_wiggle * particle.sway()};
    swayed.alpha = std::lerp(type.first_alpha, type.last_alpha,
                             static_cast<double>(particle.age) / particle.life);
    canvas.sprite(*type.sprite, particle.position, swayed);
  }
}

}  // namespace kandoria
