/*
 * Keeps the room's raw-pointer lists in step with the one list that owns the instances. A newcomer
 * joins the families listed so far at once, but enters the depth order only at the next sort. A
 * family asked for later is filled from the instances already present. Removed instances stay in
 * every list until sweep().
 */
#include "runtime/population.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kandoria {
namespace {

constexpr auto kIsGone = [](const auto& instance) { return !instance->exists(); };

// At equal depth the older instance lies further back: depth 10 with id 7 comes before depth 10
// with id 9, and both come before depth 5.
constexpr auto kIsBehind = [](const Population::Drawn& a, const Population::Drawn& b) {
  return a.depth != b.depth ? a.depth > b.depth : a.id < b.id;
};

}  // namespace

Instance& Population::add(std::unique_ptr<Instance> instance) {
  instance->families_ = families_of(*instance);
  if (instance->families_ != 0) {
    for (const auto& family : families_) {
      if ((instance->families_ & family->bit) != 0) family->members.push_back(instance.get());
    }
  }
  not_yet_drawn_.push_back(instance.get());
  return *instances_.emplace_back(std::move(instance));
}

FamilySet Population::families_of(const Instance& instance) {
  const auto known = std::ranges::find(lineages_, &typeid(instance), &Lineage::type);
  if (known != lineages_.end()) return known->families;

  FamilySet families = 0;
  for (const auto& family : families_) {
    if (family->key->includes(&instance)) families |= family->bit;
  }
  lineages_.push_back({&typeid(instance), families});
  return families;
}

const Family& Population::family(const FamilyKey& key) const {
  for (const auto& family : families_) {
    if (family->key == &key) return *family;
  }
  // Each family takes one bit of FamilySet, so once its digits are used up there is no bit left to
  // shift to.
  if (families_.size() == std::numeric_limits<FamilySet>::digits) {
    throw std::logic_error("too many classes are searched for in one room");
  }

  auto family = std::make_unique<Family>(Family{&key, FamilySet{1} << families_.size(), {}});
  for (const auto& instance : instances_) {
    if (!key.includes(instance.get())) continue;
    instance->families_ |= family->bit;
    family->members.push_back(instance.get());
  }
  // The cached sets lack the new bit; if they were kept, instances added later would miss this
  // family.
  lineages_.clear();
  return *families_.emplace_back(std::move(family));
}

// Depths seldom change, so the order is kept from frame to frame and newcomers are merged in.
std::span<const Population::Drawn> Population::sort_by_depth() {
  bool changed = false;
  for (Drawn& drawn : by_depth_) {
    // The old depth comes out as the new one goes in. |= does not stop at the first change, so
    // every entry is refreshed.
    changed |= std::exchange(drawn.depth, drawn.instance->depth) != drawn.instance->depth;
  }
  if (changed) std::ranges::sort(by_depth_, kIsBehind);

  // An index, not an iterator, since push_back may move the storage.
  const auto settled = std::ssize(by_depth_);
  for (Instance* instance : not_yet_drawn_) {
    by_depth_.push_back({instance->depth, instance->id(), instance});
  }
  not_yet_drawn_.clear();
  std::sort(by_depth_.begin() + settled, by_depth_.end(), kIsBehind);
  std::inplace_merge(by_depth_.begin(), by_depth_.begin() + settled, by_depth_.end(), kIsBehind);
  return by_depth_;
}

void Population::sweep() {
  for (const auto& family : families_) std::erase_if(family->members, kIsGone);
  std::erase_if(by_depth_, [](const Drawn& drawn) { return kIsGone(drawn.instance); });
  std::erase_if(not_yet_drawn_, kIsGone);
  // Last, because the tests above still read the instances that this frees.
  std::erase_if(instances_, kIsGone);
}

std::vector<std::unique_ptr<Instance>> Population::take_persistent() {
  std::vector<std::unique_ptr<Instance>> carried;
  // Those moved out leave null pointers in instances_, which for_each() would dereference.
  for (auto& instance : instances_) {
    if (instance->exists() && instance->persistent) carried.push_back(std::move(instance));
  }
  return carried;
}

}  // namespace kandoria
