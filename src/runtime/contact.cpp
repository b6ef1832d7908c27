/*
 * Gathers the pairs of instances that touch in a frame and runs their handlers. Pairs that pushed
 * arrive through touching(); step() adds those that merely overlap, sorts the list, drops repeats,
 * calls the handlers and empties it. The static tests answer from the same rules without running a
 * handler. declarers_ holds bare pointers, so sweep() must run before removed instances are
 * destroyed.
 */
#include "runtime/contact.h"

#include <algorithm>

#include "runtime/instance.h"
#include "runtime/physics/world.h"

namespace kandoria {
namespace {

// The solver needs two bodies, and one of them free to give way.
bool solver_sees(const Instance& a, const Instance& b) {
  return a.has_body() && b.has_body() && (a.body().dynamic() || b.body().dynamic());
}

}  // namespace

ContactPair::ContactPair(Instance& a, Instance& b) : older(&a), younger(&b) {
  // Ordered by id, a pair is the same whichever way round it was found: (7, 3) and (3, 7) compare
  // equal.
  if (a.id() > b.id()) std::swap(older, younger);
}

ContactRule& Contacts::declare(Instance& instance, const Family& family, bool solid) {
  if (instance.contact_rules_.empty()) declarers_.push_back(&instance);
  if (solid) {
    instance.collides_with_ |= family.bit;
    solid_families_ |= family.bit;
  }
  return instance.contact_rules_.emplace_back(ContactRule{.family = &family, .solid = solid});
}

void Contacts::step() {
  for (Instance* instance : declarers_) {
    if (!instance->exists()) continue;
    for (const ContactRule& rule : instance->contact_rules_) {
      if (rule.handler) find_overlaps(*instance, rule);
    }
  }
  // unique drops only neighbours, so the sort has to come first.
  std::ranges::sort(touching_, {}, [](const ContactPair& pair) {
    return std::pair(pair.older->id(), pair.younger->id());
  });
  touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());

  const auto run_handlers = [](Instance& instance, Instance& other) {
    for (const ContactRule& rule : instance.contact_rules_) {
      // Asked again here, because an earlier handler may have changed what the condition reads.
      if (rule.handler && holds(rule, other)) rule.handler(other);
    }
  };
  for (const auto [older, younger] : touching_) {
    if (!older->exists() || !younger->exists()) continue;
    run_handlers(*older, *younger);
    run_handlers(*younger, *older);
  }
  touching_.clear();
}

void Contacts::find_overlaps(Instance& instance, const ContactRule& rule) {
  for (Instance& other : Members<Instance>(*rule.family)) {
    // A solid pair that the solver sees counts as touching only when it pushes, which the physics
    // step reports. Two instances without bodies, or with none free to give way, fall to the
    // overlap test even under a solid rule.
    if (&other == &instance || (rule.solid && solver_sees(instance, other))) continue;
    if (holds(rule, other) && instance.overlaps(other) &&
        !PhysicsWorld::joined_apart(instance, other)) {
      touching_.emplace_back(instance, other);
    }
  }
}

void Contacts::sweep() {
  std::erase_if(declarers_, [](const Instance* instance) { return !instance->exists(); });
}

bool Contacts::can_be_hit(const Instance& instance, FamilySet solid_families) {
  return instance.collides_with_ != 0 || (instance.families_ & solid_families) != 0;
}

bool Contacts::may_collide(const Instance& a, const Instance& b) {
  // Conditions are left out here, so this can be true where collide_now() is false.
  return ((a.collides_with_ & b.families_) | (b.collides_with_ & a.families_)) != 0;
}

bool Contacts::collide_now(const Instance& a, const Instance& b) {
  const auto pushes = [](const Instance& instance, const Instance& other) {
    return std::ranges::any_of(instance.contact_rules_, [&](const ContactRule& rule) {
      return rule.solid && holds(rule, other);
    });
  };
  return pushes(a, b) || pushes(b, a);
}

bool Contacts::holds(const ContactRule& rule, const Instance& other) {
  return (other.families_ & rule.family->bit) != 0 && (!rule.condition || rule.condition(other));
}

}  // namespace kandoria
