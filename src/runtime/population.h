#pragma once

#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "runtime/family.h"
#include "runtime/instance.h"

namespace kandoria {

// Owns the instances of a room, and keeps them listed by age, by depth and by family.
class Population {
 public:
  struct Drawn {
    int depth;
    std::int64_t id;
    Instance* instance;
  };

  Instance& add(std::unique_ptr<Instance> instance);

  // Visits the existing instances, oldest first, but not those created meanwhile.
  template <class Visit>
  void for_each(Visit visit) const {
    for (std::size_t i = 0, end = instances_.size(); i < end; ++i) {
      if (instances_[i]->exists()) visit(*instances_[i]);
    }
  }

  // Listed from the first time it is asked for, so a search costs nothing for other instances.
  const Family& family(const FamilyKey& key) const;

  // From back to front. Instances added afterwards are not in it.
  std::span<const Drawn> sort_by_depth();

  // Frees the removed instances.
  void sweep();

  // Hands over the persistent instances. Nothing else may be done with this population afterwards.
  std::vector<std::unique_ptr<Instance>> take_persistent();

 private:
  // Which families a class belongs to, so that only its first instance has to be examined.
  struct Lineage {
    const std::type_info* type;
    FamilySet families;
  };

  FamilySet families_of(const Instance& instance);

  std::vector<std::unique_ptr<Instance>> instances_;
  std::vector<Drawn> by_depth_;
  std::vector<Instance*> not_yet_drawn_;
  mutable std::vector<std::unique_ptr<Family>> families_;
  mutable std::vector<Lineage> lineages_;
};

}  // namespace kandoria
