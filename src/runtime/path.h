#pragma once

#include <cstddef>
#include <vector>

#include "runtime/geometry.h"

namespace kandoria {

// An open curve that starts at its first point, ends at its last, and rounds off those between.
class SmoothPath {
 public:
  void insert_first(Vec2 point);
  // Does nothing if there is no such point.
  void erase(std::size_t index);

  [[nodiscard]] std::size_t size() const { return points_.size(); }
  [[nodiscard]] double length() const { return curve_.empty() ? 0 : curve_.back().distance; }

  // The position at a fraction of the length. The path must not be empty.
  [[nodiscard]] Vec2 at(double fraction) const;

 private:
  struct Sample {
    Vec2 position;
    double distance;  // from the start, along the curve
  };

  void trace();
  void extend_to(Vec2 position);

  std::vector<Vec2> points_;
  std::vector<Sample> curve_;
};

}  // namespace kandoria
