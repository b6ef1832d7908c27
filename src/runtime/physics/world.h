#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/contact.h"
#include "runtime/geometry.h"
#include "runtime/physics/body.h"

class b2Joint;
struct b2JointDef;

namespace kandoria {

// A handle. It tests false once the joint is removed, or either of its bodies is.
class Joint {
 public:
  explicit operator bool() const { return !joint_.expired(); }
  void remove();

 private:
  friend class PhysicsWorld;
  struct Record;

  std::weak_ptr<Record> joint_;
};

// How far the second body may turn against the first: clockwise degrees from where they start.
struct AngleLimits {
  double lower = 0;
  double upper = 0;
};
inline constexpr AngleLimits kLocked{0, 0};

// Anchors are points of the room. `collide` says whether the two bodies still touch each other.
struct RevoluteJoint {
  Vec2 anchor;
  std::optional<AngleLimits> limits;
  bool collide = false;
};
struct PrismaticJoint {
  Vec2 anchor;
  Vec2 axis;
  bool collide = false;
};
struct RopeJoint {
  Vec2 anchor_a;
  Vec2 anchor_b;
  double max_length = 0;
  bool collide = false;
};
struct WeldJoint {
  Vec2 anchor;
  double frequency = 0;  // of its wobble, in hertz; 0 is rigid
  double damping_ratio = 0;
  bool collide = false;
};

// The bodies and joints of one room.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  Vec2 gravity;         // units a frame, gained each frame
  bool paused = false;  // every body stays where it is, and no contact is reported

  // Both instances need a body. Joining a removed instance gives no joint.
  Joint join(Instance& a, Instance& b, const RevoluteJoint& joint);
  Joint join(Instance& a, Instance& b, const PrismaticJoint& joint);
  Joint join(Instance& a, Instance& b, const RopeJoint& joint);
  Joint join(Instance& a, Instance& b, const WeldJoint& joint);

 private:
  friend class Contacts;
  friend class Instance;
  friend class Joint;
  friend class Room;
  class Solver;

  void add(Body& body) { bodies_.push_back(&body); }
  // Takes the body out of play at once. It is forgotten by the next sweep.
  void withdraw(Body& body);
  void sweep();

  // Advances one frame and adds the pairs that pushed against each other to `touching`.
  void step(FamilySet solid_families, std::vector<ContactPair>& touching);

  // Whether a joint keeps the two from touching each other.
  static bool joined_apart(const Instance& a, const Instance& b);

  b2Body* enter_solver(Body& body);
  Joint add_joint(b2JointDef& definition, bool collide);

  std::unique_ptr<Solver> solver_;
  std::vector<Body*> bodies_;
  std::vector<Body*> solved_;  // those that the solver moves in this step
};

}  // namespace kandoria
