#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "runtime/family.h"

namespace kandoria {

// One instance's declaration that it touches a family.
struct ContactRule {
  const Family* family = nullptr;
  bool solid = false;
  std::function<bool(const Instance&)> condition;
  std::function<void(Instance&)> handler;
};

// Completes a declaration: collides_with<Lance>().only_if(...).then(&Spider::hit_by).
template <class Other>
class Touch {
 public:
  Touch(Instance& self, ContactRule& rule) : self_(self), rule_(rule) {}

  // While this is false of the other instance, the rule does not hold: no push and no handler.
  template <class Condition>
  Touch& only_if(Condition condition) {
    rule_.condition = [condition](const Instance& other) {
      return condition(static_cast<const Other&>(other));
    };
    return *this;
  }

  // Runs in every frame in which the two touch. It is a lambda or a member function, and may take
  // the other instance.
  template <class Handler>
  void then(Handler handler) {
    rule_.handler = [handler]([[maybe_unused]] Instance& other) {
      if constexpr (std::is_invocable_v<Handler>) {
        handler();
      } else {
        handler(static_cast<Other&>(other));
      }
    };
  }
  template <class Self, class... Argument>
  void then(void (Self::*handler)(Argument...)) {
    then(std::bind_front(handler, static_cast<Self*>(&self_)));
  }
  template <class Self, class... Argument>
  void then(void (Self::*handler)(Argument...) const) {
    then(std::bind_front(handler, static_cast<Self*>(&self_)));
  }

 private:
  Instance& self_;
  ContactRule& rule_;
};

struct ContactPair {
  ContactPair(Instance& a, Instance& b);

  Instance* older;
  Instance* younger;

  friend bool operator==(const ContactPair&, const ContactPair&) = default;
};

// Finds who touches whom in a room, and runs their handlers.
class Contacts {
 public:
  ContactRule& declare(Instance& instance, const Family& family, bool solid);

  // The families that a solid rule names: the physics step needs their bodies in the solver.
  [[nodiscard]] FamilySet solid_families() const { return solid_families_; }
  // Where the physics step adds the solid pairs that pushed against each other.
  [[nodiscard]] std::vector<ContactPair>& touching() { return touching_; }

  // Adds the pairs that overlap without pushing to those, then runs both instances' handlers once
  // for each touching pair, the oldest instances first. A pair is passed over if either is gone by
  // its turn.
  void step();

  void sweep();

  // For the solver: whether a solid rule names the instance at all, whether one joins these two,
  // and whether it does so at this moment.
  static bool can_be_hit(const Instance& instance, FamilySet solid_families);
  static bool may_collide(const Instance& a, const Instance& b);
  static bool collide_now(const Instance& a, const Instance& b);

 private:
  void find_overlaps(Instance& instance, const ContactRule& rule);
  static bool holds(const ContactRule& rule, const Instance& other);

  std::vector<Instance*> declarers_;
  FamilySet solid_families_ = 0;
  std::vector<ContactPair> touching_;
};

}  // namespace kandoria
