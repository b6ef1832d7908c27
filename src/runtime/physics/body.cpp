/*
 * Turns forces, impulses and torques into the motion of the owning instance, whose position,
 * velocity and angle are the body's own state. In a frame take_forces() comes first; then the body
 * either moves by plain arithmetic in move_freely(), or is copied with write_to_solver(), stepped
 * outside and fetched with read_from_solver(). synced_ remembers the state last exchanged, so that
 * only what has changed since is written. Speeds are per frame here and per second in the solver.
 */
#include "runtime/physics/body.h"

#include <algorithm>
#include <utility>

#include "runtime/instance.h"
#include "runtime/physics/units.h"

namespace kandoria {
namespace {

// Anything slower, with no force on it, is at rest.
constexpr double kRestSpeed = 0.01;

bool slower_than(Vec2 velocity, double speed) { return dot(velocity, velocity) < speed * speed; }

Vec2 capped(Vec2 velocity, double speed) {
  const double square = dot(velocity, velocity);
  return square <= speed * speed ? velocity : velocity * (speed / std::sqrt(square));
}

// A disc has half its mass times the radius squared: 40 by 40 units and mass 2 give 2 * 20 * 20 /
// 2 = 400. The radius counts as at least 1, to keep a tiny shape from spinning at the slightest
// touch.
double disc_inertia(const BodySpec& spec) {
  const Vec2 size = spec.shape.bounds().size();
  const double radius = std::max({size.x / 2, size.y / 2, 1.0});
  return spec.mass * radius * radius / 2;
}

}  // namespace

Body::Body(Instance& owner, BodySpec spec) : owner_(owner), spec_(std::move(spec)) {
  if (spec_.inertia == 0) spec_.inertia = disc_inertia(spec_);
}

void Body::apply_impulse(Vec2 impulse) {
  if (!dynamic()) return;
  owner_.velocity = capped(owner_.velocity + impulse / spec_.mass, spec_.top_speed);
}

void Body::apply_impulse(Vec2 impulse, Vec2 point) {
  apply_impulse(impulse);
  // apply_torque() divides by the frame rate, so the impulse is multiplied by it first and turns
  // the body at its full strength.
  apply_torque(cross(point - owner_.position, impulse) * kFramesPerSecond);
}

void Body::apply_torque(double torque) {
  if (dynamic()) set_spin(spin_ + solver::degrees(torque / (kFramesPerSecond * spec_.inertia)));
}

double Body::rotation() const { return -owner_.angle.degrees; }

void Body::set_rotation(double clockwise) { owner_.angle = {-clockwise}; }

void Body::set_spin(double clockwise) {
  spin_ = spec_.fixed_rotation ? 0 : std::clamp(clockwise, -spec_.top_spin, spec_.top_spin);
}

void Body::fix_rotation(bool fixed) {
  if (std::exchange(spec_.fixed_rotation, fixed) == fixed) return;
  // Clearing both together keeps write_to_solver() from seeing a change.
  spin_ = synced_.spin = 0;
  if (solver_body_ == nullptr) return;
  solver_body_->SetFixedRotation(fixed);
  set_solver_mass();  // the solver has just recomputed it
}

void Body::take_forces() {
  driven_ = force_ != Vec2{};
  // A force of 600 on mass 40 gives an impulse of 10, and so 0.25 of speed in this frame. Emptying
  // force_ makes it act once.
  if (driven_) apply_impulse(std::exchange(force_, {}) / kFramesPerSecond);
}

void Body::move_freely(Vec2 gravity) {
  if (spec_.kind == BodyKind::kStatic) return;
  Vec2 velocity = owner_.velocity;
  if (dynamic()) {
    const Vec2 fall = gravity * spec_.gravity_scale;
    velocity = (velocity + fall) * (1 - spec_.drag);
    spin_ *= 1 - spec_.spin_drag;
    if (!driven_ && fall == Vec2{} && slower_than(velocity, kRestSpeed)) velocity = {};
  }
  velocity = capped(velocity, spec_.top_speed);
  owner_.velocity = velocity;
  owner_.position += velocity;
  rotate(spin_);
}

void Body::set_solver_mass() {
  constexpr double kSquareMetre = solver::kUnitsPerMetre * solver::kUnitsPerMetre;
  // The fixtures have no density, so mass and inertia come from here. Inertia is in units squared,
  // so 5000 becomes 2.
  const b2MassData mass{static_cast<float>(spec_.mass), b2Vec2_zero,
                        static_cast<float>(spec_.inertia / kSquareMetre)};
  solver_body_->SetMassData(&mass);
}

// Only what the game has changed is written, so that a body left alone can fall asleep.
void Body::write_to_solver() {
  owner_.velocity = capped(owner_.velocity, spec_.top_speed);
  if (owner_.position != synced_.position || owner_.angle != synced_.angle) {
    solver_body_->SetTransform(solver::metres(owner_.position), solver::radians(rotation()));
    solver_body_->SetAwake(true);
    for (b2ContactEdge* edge = solver_body_->GetContactList(); edge != nullptr; edge = edge->next) {
      // Wakes what rests against it, which would otherwise sleep on where it was after its support
      // has gone.
      edge->other->SetAwake(true);
    }
  }
  if (owner_.velocity != synced_.velocity) {
    solver_body_->SetLinearVelocity(solver::metres(owner_.velocity * kFramesPerSecond));
  }
  if (spin_ != synced_.spin) {
    solver_body_->SetAngularVelocity(solver::radians(spin_ * kFramesPerSecond));
  }
  synced_ = {owner_.position, owner_.angle, owner_.velocity, spin_};
}

// The solver works in single precision. What it did not change keeps its exact value, and a
// kinematic body is moved by exact arithmetic and put right again before the next step.
void Body::read_from_solver() {
  if (!dynamic()) {
    move_freely({});
    return;
  }
  if (solver_body_->GetPosition() != solver::metres(owner_.position)) {
    owner_.position = solver::units(solver_body_->GetPosition());
  }
  if (solver_body_->GetAngle() != solver::radians(rotation())) {
    set_rotation(solver::degrees(solver_body_->GetAngle()));
  }
  if (solver_body_->GetLinearVelocity() != solver::metres(owner_.velocity * kFramesPerSecond)) {
    owner_.velocity = solver::units(solver_body_->GetLinearVelocity()) / kFramesPerSecond;
  }
  if (!driven_ && slower_than(owner_.velocity, kRestSpeed)) owner_.velocity = {};
  spin_ = solver::degrees(solver_body_->GetAngularVelocity()) / kFramesPerSecond;

  // Recorded before the limits apply, so that a speed or spin they cut differs from synced_ and is
  // written at the next step.
  synced_ = {owner_.position, owner_.angle, owner_.velocity, spin_};
  owner_.velocity = capped(owner_.velocity, spec_.top_speed);
  set_spin(spin_);
}

}  // namespace kandoria
