#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace kandoria {

class Instance;

// A family is a class together with all that derive from it: a search or a contact that names a
// parent meets each of its children. It is known by the address of its key.
struct FamilyKey {
  bool (*includes)(const Instance*);
};

template <class T>
inline constexpr FamilyKey kFamily{
    [](const Instance* instance) { return dynamic_cast<const T*>(instance) != nullptr; }};

// One bit for each family that the current room has been asked about.
using FamilySet = std::uint64_t;

struct Family {
  const FamilyKey* key;
  FamilySet bit;
  std::vector<Instance*> members;  // oldest first; the removed ones stay until the frame ends
};

// The existing members of a family, oldest first. Instances may be created and removed during a
// loop over it; the new ones are not visited.
template <class T>
class Members {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const std::vector<Instance*>& members)
        : members_(&members), end_(members.size()) {
      skip_removed();
    }

    T& operator*() const { return static_cast<T&>(*(*members_)[index_]); }
    T* operator->() const { return &**this; }
    Iterator& operator++() {
      ++index_;
      skip_removed();
      return *this;
    }
    Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }
    bool operator==(std::default_sentinel_t /*end*/) const { return index_ == end_; }

   private:
    void skip_removed() {
      while (index_ < end_ && !(**this).exists()) ++index_;
    }

    const std::vector<Instance*>* members_ = nullptr;
    std::size_t index_ = 0;
    std::size_t end_ = 0;
  };

  explicit Members(const Family& family) : family_(&family) {}

  [[nodiscard]] Iterator begin() const { return Iterator(family_->members); }
  [[nodiscard]] std::default_sentinel_t end() const { return {}; }

 private:
  const Family* family_;
};

}  // namespace kandoria
