#pragma once

#include <any>
#include <list>

namespace kandoria {

// One value of each type that is asked for, made on the first request and kept as long as its
// owner.
class SharedValues {
 public:
  template <class T>
  [[nodiscard]] T& get() {
    for (std::any& value : values_) {
      if (T* found = std::any_cast<T>(&value)) return *found;
    }
    return values_.emplace_back().emplace<T>();
  }

 private:
  std::list<std::any> values_;  // a list, so that a value stays where it is
};

}  // namespace kandoria
