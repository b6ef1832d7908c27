/*
 * Moves the bodies of a room, sending those that can be hit or have a joint through Box2D and the
 * rest through plain arithmetic. step() takes each body's forces, copies changed state into the
 * solver, runs it once and reads the results back. During the run the Solver's callbacks ask
 * Contacts which pairs may meet and collect those that collide now. Joint records belong to the
 * Solver, so a joint also ends when one of its bodies is destroyed. Solver bodies point back at
 * their instances, so withdraw() must come before an instance's memory goes.
 */
#include "runtime/physics/world.h"

#include "runtime/instance.h"
#include "runtime/physics/units.h"

namespace kandoria {
namespace {

// Twice the usual, so that a chain with a heavy end does not stretch.
constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 8;

Instance& owner_of(b2Fixture* fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
  return *reinterpret_cast<Instance*>(fixture->GetBody()->GetUserData().pointer);
}

b2BodyType solver_type(BodyKind kind) {
  if (kind == BodyKind::kDynamic) return b2_dynamicBody;
  return kind == BodyKind::kKinematic ? b2_kinematicBody : b2_staticBody;
}

// The solver divides a speed by 1 + damping / 60 each step.
float damping_for(double drag) { return static_cast<float>(kFramesPerSecond * drag / (1 - drag)); }

// The solver fills a global table when it makes its first contact. Doing that before any world
// exists lets runs share a process across threads.
void prime_solver() {
  b2World world(b2Vec2_zero);
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  b2CircleShape circle;
  circle.m_radius = 1;
  world.CreateBody(&definition)->CreateFixture(&circle, 1);
  // Both bodies lie at the origin, so their circles overlap and the step makes a contact even
  // though no time passes.
  world.CreateBody(&definition)->CreateFixture(&circle, 1);
  world.Step(0, 1, 1);
}

}  // namespace

// Owned by the Solver's joints list and only watched by Joint, so erasing it there ends the handle
// too.
struct Joint::Record {
  PhysicsWorld::Solver& solver;
  b2Joint* joint;
};

class PhysicsWorld::Solver final : b2ContactFilter, b2ContactListener, b2DestructionListener {
 public:
  Solver() {
    world.SetContactFilter(this);
    world.SetContactListener(this);
    world.SetDestructionListener(this);
  }

  void step(std::vector<ContactPair>& touching) {
    touching_ = &touching;
    // The step passes over sleeping pairs, even those that it goes on to wake, but they still
    // touch.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      const bool asleep = !contact->GetFixtureA()->GetBody()->IsAwake() &&
                          !contact->GetFixtureB()->GetBody()->IsAwake();
      if (asleep && contact->IsTouching()) PreSolve(contact, nullptr);
    }
    world.Step(1.0F / kFramesPerSecond, kVelocityIterations, kPositionIterations);
  }

  void remove(b2Joint* joint) {
    // The solver would not look at a pair that the joint kept apart until one of them has moved.
    b2Body* const body = joint->GetBodyA();
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      fixture->Refilter();
    }
    // Box2D reports only joints that go with a body, not those destroyed by hand, so the record is
    // dropped here.
    SayGoodbye(joint);
    world.DestroyJoint(joint);
  }

  b2World world{b2Vec2_zero};
  std::vector<std::shared_ptr<Joint::Record>> joints;

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return Contacts::may_collide(owner_of(a), owner_of(b));
  }

  void PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) override {
    Instance& a = owner_of(contact->GetFixtureA());
    Instance& b = owner_of(contact->GetFixtureB());
    if (Contacts::collide_now(a, b)) {
      // There is one contact for two fixtures, so shapes of several pieces can add the same pair
      // more than once.
      touching_->emplace_back(a, b);
    } else {
      // Lasts for this step only, as Box2D enables a contact again at its next update, and then
      // the pair is asked about afresh.
      contact->SetEnabled(false);
    }
  }

  void SayGoodbye(b2Joint* joint) override {
    std::erase_if(joints, [joint](const auto& record) { return record->joint == joint; });
  }
  void SayGoodbye(b2Fixture* /*fixture*/) override {}

  std::vector<ContactPair>* touching_ = nullptr;
};

void Joint::remove() {
  if (const auto record = joint_.lock()) record->solver.remove(record->joint);
}

PhysicsWorld::PhysicsWorld() : solver_(std::make_unique<Solver>()) {
  [[maybe_unused]] static const bool kPrimed = (prime_solver(), true);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::withdraw(Body& body) {
  // Takes the body's joints along, and SayGoodbye() drops their records. Box2D forbids this during
  // its step.
  if (body.solver_body_ != nullptr) solver_->world.DestroyBody(body.solver_body_);
  body.solver_body_ = nullptr;
}

void PhysicsWorld::sweep() {
  // bodies_ holds plain pointers, so this must run while removed instances still have their
  // memory.
  std::erase_if(bodies_, [](const Body* body) { return !body->owner_.exists(); });
}

void PhysicsWorld::step(FamilySet solid_families, std::vector<ContactPair>& touching) {
  if (paused) {
    // Dropped, or the forces of the paused frames would act all at once on the first one after.
    for (Body* body : bodies_) body->force_ = {};
    return;
  }

  solved_.clear();
  for (Body* body : bodies_) {
    if (!body->owner_.exists()) continue;
    body->take_forces();
    // Once in the solver a body stays there until withdrawn, even if nothing could hit it any
    // more.
    if (body->solver_body_ != nullptr || Contacts::can_be_hit(body->owner_, solid_families)) {
      enter_solver(*body);
      solved_.push_back(body);
    } else {
      body->move_freely(gravity);
    }
  }
  if (solved_.empty()) return;

  // From units per frame squared to metres per second squared: 0.5 becomes 0.5 * 60 * 60 / 50 =
  // 36.
  solver_->world.SetGravity(solver::metres(gravity * kFramesPerSecond * kFramesPerSecond));
  solver_->step(touching);
  for (Body* body : solved_) body->read_from_solver();
}

// Brings the solver's copy of the body up to date, making it first if need be.
b2Body* PhysicsWorld::enter_solver(Body& body) {
  if (body.solver_body_ == nullptr) {
    const BodySpec& spec = body.spec_;
    b2BodyDef definition;
    definition.type = solver_type(spec.kind);
    definition.position = solver::metres(body.owner_.position);
    // Matches the drag in move_freely(): a drag of 0.1 gives a damping of 6.67, and dividing by 1
    // + 6.67 / 60 leaves 0.9 of the speed. Drag must stay below 1.
    definition.linearDamping = damping_for(spec.drag);
    definition.angularDamping = damping_for(spec.spin_drag);
    definition.gravityScale = static_cast<float>(spec.gravity_scale);
    definition.fixedRotation = spec.fixed_rotation;
    definition.bullet = spec.bullet;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&body.owner_);
    body.solver_body_ = solver_->world.CreateBody(&definition);
    // Angle, velocity and spin are left at zero, as in the definition, so write_to_solver() below
    // sends just those that differ.
    body.synced_ = {.position = body.owner_.position};

    for (const Shape::Piece& piece : spec.shape.pieces()) {
      solver::with_shape(piece, [&](const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = static_cast<float>(spec.friction);
        fixture.restitution = static_cast<float>(spec.bounce);
        // Box2D copies the shape, which lives only for this call.
        body.solver_body_->CreateFixture(&fixture);
      });
    }
    body.set_solver_mass();
  }
  body.write_to_solver();
  return body.solver_body_;
}

Joint PhysicsWorld::join(Instance& a, Instance& b, const RevoluteJoint& joint) {
  if (!a.exists() || !b.exists()) return {};
  b2RevoluteJointDef definition;
  // Both bodies must be up to date first, because Initialize() derives the anchors and the angle
  // between them from where they are now.
  b2Body* const first = enter_solver(a.body());
  definition.Initialize(first, enter_solver(b.body()), solver::metres(joint.anchor));
  if (joint.limits) {
    definition.enableLimit = true;
    definition.lowerAngle = solver::radians(joint.limits->lower);
    definition.upperAngle = solver::radians(joint.limits->upper);
  }
  return add_joint(definition, joint.collide);
}

Joint PhysicsWorld::join(Instance& a, Instance& b, const PrismaticJoint& joint) {
  if (!a.exists() || !b.exists()) return {};
  b2Vec2 axis = solver::metres(joint.axis);
  axis.Normalize();
  b2PrismaticJointDef definition;
  b2Body* const first = enter_solver(a.body());
  definition.Initialize(first, enter_solver(b.body()), solver::metres(joint.anchor), axis);
  return add_joint(definition, joint.collide);
}

Joint PhysicsWorld::join(Instance& a, Instance& b, const RopeJoint& joint) {
  if (!a.exists() || !b.exists()) return {};
  b2DistanceJointDef definition;
  b2Body* const first = enter_solver(a.body());
  definition.Initialize(first, enter_solver(b.body()), solver::metres(joint.anchor_a),
                        solver::metres(joint.anchor_b));
  // Initialize() sets the lengths to the present distance, so these come after it. Between 0 and
  // the maximum the rope is slack.
  definition.minLength = 0;
  definition.length = definition.maxLength = solver::metres(joint.max_length);
  return add_joint(definition, joint.collide);
}

Joint PhysicsWorld::join(Instance& a, Instance& b, const WeldJoint& joint) {
  if (!a.exists() || !b.exists()) return {};
  b2WeldJointDef definition;
  b2Body* const first = enter_solver(a.body());
  definition.Initialize(first, enter_solver(b.body()), solver::metres(joint.anchor));
  // Needs the bodies that Initialize() has set, since the stiffness depends on their inertia.
  b2AngularStiffness(definition.stiffness, definition.damping, static_cast<float>(joint.frequency),
                     static_cast<float>(joint.damping_ratio), definition.bodyA, definition.bodyB);
  return add_joint(definition, joint.collide);
}

Joint PhysicsWorld::add_joint(b2JointDef& definition, bool collide) {
  definition.collideConnected = collide;
  definition.bodyA->SetAwake(true);
  definition.bodyB->SetAwake(true);
  Joint joint;
  joint.joint_ = solver_->joints.emplace_back(std::make_shared<Joint::Record>(
      Joint::Record{*solver_, solver_->world.CreateJoint(&definition)}));
  return joint;
}

bool PhysicsWorld::joined_apart(const Instance& a, const Instance& b) {
  if (!a.has_body() || !b.has_body() || a.body().solver_body_ == nullptr) return false;
  for (const b2JointEdge* edge = a.body().solver_body_->GetJointList(); edge; edge = edge->next) {
    // If b is not in the solver yet, its pointer is null and matches no edge.
    if (edge->other == b.body().solver_body_ && !edge->joint->GetCollideConnected()) return true;
  }
  return false;
}

}  // namespace kandoria
