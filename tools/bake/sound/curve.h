#pragma once

#include <vector>

namespace kandoria::bake::sound {

// A value that changes over a note, whose progress runs from 0 to 1.
struct Curve {
  struct Point {
    double progress;
    double value;
  };

  bool empty() const { return points.empty(); }
  // Straight lines between the points; 0 if there are none.
  double at(double progress) const;
  // Equal ratios in equal times, which is how the ear hears frequencies.
  double frequency_at(double progress) const;

  std::vector<Point> points;
};

}  // namespace kandoria::bake::sound
