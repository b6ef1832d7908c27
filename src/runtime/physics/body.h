#pragma once

#include "runtime/geometry.h"
#include "runtime/shape.h"

class b2Body;

namespace kandoria {

class Instance;

enum class BodyKind {
  kDynamic,    // moved by forces, gravity and contacts
  kKinematic,  // moves at its own velocity and spin, whatever it meets
  kStatic,     // stays where it is put
};

// Everything is in screen units and frames. Choose the speed a thing should have and derive its
// mass: a shell that is pushed with 600 and should fly at 15 has mass 40.
struct BodySpec {
  BodyKind kind = BodyKind::kDynamic;
  Shape shape;
  double mass = 1;
  double inertia = 0;    // mass times units squared; 0 takes that of a disc as large as the shape
  double drag = 0;       // the share of its speed that it loses each frame
  double spin_drag = 0;  // the same for its spin
  double friction = 0.2;
  double bounce = 0;  // a contact takes the larger of its two bodies'
  double gravity_scale = 1;
  double top_speed = 40;  // at most 100 if it collides or has a joint
  double top_spin = 20;   // degrees a frame
  bool fixed_rotation = false;
  bool bullet = false;  // for a projectile: never passes through another moving body
};

// Moves its instance. The instance's own position, velocity and angle are the body's state, and may
// be read and set at any time; its position is also the centre of mass.
class Body {
 public:
  Body(Instance& owner, BodySpec spec);

  // velocity += impulse / mass. Applied at a point of the room, it also turns the body.
  void apply_impulse(Vec2 impulse);
  void apply_impulse(Vec2 impulse, Vec2 point);
  // Acts for this frame: velocity += force / (60 * mass).
  void apply_force(Vec2 force) { force_ += force; }
  // Acts for this frame, clockwise: the spin grows by torque / (60 * inertia) radians a frame.
  void apply_torque(double torque);

  // Rotation and spin count clockwise, in degrees: a body faces minus its rotation.
  [[nodiscard]] double rotation() const;
  void set_rotation(double clockwise);
  void rotate(double clockwise) { set_rotation(rotation() + clockwise); }
  [[nodiscard]] double spin() const { return spin_; }
  void set_spin(double clockwise);

  // While fixed, contacts and impulses do not turn the body. Setting its rotation still does.
  void fix_rotation(bool fixed = true);

  [[nodiscard]] const BodySpec& spec() const { return spec_; }
  [[nodiscard]] bool dynamic() const { return spec_.kind == BodyKind::kDynamic; }

 private:
  friend class PhysicsWorld;

  // The state that the solver last saw, to tell what the game has changed since.
  struct Synced {
    Vec2 position;
    Angle angle;
    Vec2 velocity;
    double spin = 0;
  };

  void take_forces();
  void move_freely(Vec2 gravity);
  void set_solver_mass();
  void write_to_solver();
  void read_from_solver();

  Instance& owner_;
  b2Body* solver_body_ = nullptr;  // only while it can hit something or has a joint
  Vec2 force_;
  double spin_ = 0;
  bool driven_ = false;  // a force acted in this frame
  BodySpec spec_;
  Synced synced_;
};

}  // namespace kandoria
