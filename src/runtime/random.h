#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "runtime/geometry.h"

namespace kandoria {

struct Range {
  double low = 0;
  double high = 0;
};

// SplitMix64: small, fast, and the same sequence from the same seed on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t bits() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  // From low up to, but not including, high.
  double real(double low, double high) {
    return low + (high - low) * static_cast<double>(bits() >> 11) * 0x1p-53;
  }
  double real(Range range) { return real(range.low, range.high); }

  // Both ends included, all values equally likely.
  int whole(int low, int high) { return static_cast<int>(std::floor(real(low, high + 1))); }

  // A real from low to high taken to the nearest whole number: the ends come half as often.
  int rounded(double low, double high) { return static_cast<int>(std::lround(real(low, high))); }
  int rounded(Range range) { return rounded(range.low, range.high); }

  bool one_in(int n) { return whole(1, n) == 1; }

  Angle angle() { return {real(0, 360)}; }

  Vec2 point_in(const Rect& area) {
    return {real(area.left, area.right), real(area.top, area.bottom)};
  }

  // Within `reach` of the centre on each axis.
  Vec2 point_near(Vec2 centre, double reach) { return point_in(Rect::at(centre, {}).grown(reach)); }

  template <class Choices>
  auto pick(const Choices& choices) {
    return *(choices.begin() + index_below(choices.size()));
  }
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return *(choices.begin() + index_below(choices.size()));
  }

  template <class List>
  void shuffle(List& list) {
    for (std::size_t left = list.size(); left > 1; --left) {
      std::swap(list[left - 1], list[index_below(left)]);
    }
  }

 private:
  std::size_t index_below(std::size_t size) { return bits() % size; }

  std::uint64_t state_;
};

}  // namespace kandoria
