/*
 * Plane geometry in small values: vectors, angles, upright rectangles and comparisons with some
 * slack. Positions have y growing downward while angles turn counterclockwise, so polar() and
 * direction() flip the sign of y, and rotated() gets its flip from polar(). Code that goes between
 * angles and vectors should pass through these three, or it will turn the wrong way.
 */
#pragma once

#include <cmath>
#include <compare>
#include <numbers>

namespace kandoria {

// A point or an offset in screen units. The screen is 1280 by 720 and y grows downward.
struct Vec2 {
  double x = 0;
  double y = 0;

  [[nodiscard]] double length() const { return std::sqrt(x * x + y * y); }

  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  friend constexpr Vec2 operator*(Vec2 v, double k) { return {v.x * k, v.y * k}; }
  friend constexpr Vec2 operator/(Vec2 v, double k) { return {v.x / k, v.y / k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies clockwise of a on the screen.
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Works on each axis by itself, so a negative factor mirrors that axis.
constexpr Vec2 scaled(Vec2 v, Vec2 by) { return {v.x * by.x, v.y * by.y}; }
// t is not clamped: 0.5 is the middle, and 1.5 lies half the way again beyond the end.
constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) { return from + (to - from) * t; }
inline double distance(Vec2 a, Vec2 b) { return (b - a).length(); }

// Degrees, counterclockwise on the screen: 0 points right and 90 points up. It never wraps.
struct Angle {
  double degrees = 0;

  [[nodiscard]] constexpr double radians() const { return degrees * std::numbers::pi / 180; }

  constexpr Angle& operator+=(Angle other) { return *this = *this + other; }
  constexpr Angle& operator-=(Angle other) { return *this = *this - other; }
  friend constexpr Angle operator+(Angle a, Angle b) { return {a.degrees + b.degrees}; }
  friend constexpr Angle operator-(Angle a, Angle b) { return {a.degrees - b.degrees}; }
  friend constexpr Angle operator-(Angle a) { return {-a.degrees}; }
  friend constexpr Angle operator*(Angle a, double k) { return {a.degrees * k}; }
  friend constexpr Angle operator/(Angle a, double k) { return {a.degrees / k}; }
  // Compares the plain numbers, so 0 and 360 are unequal though they point the same way. To
  // compare directions, use turn_between().
  friend constexpr auto operator<=>(Angle, Angle) = default;
};

// Whole and fractional literals need an overload each, for 90_deg and 22.5_deg. In -90_deg the
// minus is Angle's own operator.
constexpr Angle operator""_deg(unsigned long long degrees) {
  return {static_cast<double>(degrees)};
}
constexpr Angle operator""_deg(long double degrees) { return {static_cast<double>(degrees)}; }

inline Angle abs(Angle angle) { return {std::abs(angle.degrees)}; }

// The shorter turn that leads from one angle to the other, from -180 to 180.
inline Angle turn_between(Angle from, Angle to) {
  // remainder takes off the nearest whole number of turns, where fmod would cut towards zero: from
  // 350 to 10 the difference is -340, which comes out as 20. Half a turn can have either sign: a
  // difference of 180 stays 180, but 540 gives -180.
  return {std::remainder(to.degrees - from.degrees, 360.0)};
}

inline Vec2 polar(double length, Angle angle) {
  // The minus makes a positive angle point up the screen: polar(10, 90_deg) is about (0, -10).
  return {length * std::cos(angle.radians()), -length * std::sin(angle.radians())};
}

// The result lies from -180 to 180, and the vector (0, 0) gives 0.
inline Angle direction(Vec2 v) { return {std::atan2(-v.y, v.x) * 180 / std::numbers::pi}; }
inline Angle direction(Vec2 from, Vec2 to) { return direction(to - from); }

inline Vec2 rotated(Vec2 v, Angle angle) {
  // This is where (1, 0) lands, with y already flipped. The next line multiplies v by it as
  // complex numbers, so (1, 0) turned by 90_deg becomes about (0, -1), which is up.
  const Vec2 axis = polar(1, angle);
  return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

// An upright rectangle, given by its edges.
struct Rect {
  // Nothing enforces left <= right and top <= bottom, but the methods count on it: with a negative
  // width, contains() is false for every point.
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

  [[nodiscard]] constexpr double width() const { return right - left; }
  [[nodiscard]] constexpr double height() const { return bottom - top; }
  [[nodiscard]] constexpr Vec2 size() const { return {width(), height()}; }
  [[nodiscard]] constexpr Vec2 corner() const { return {left, top}; }
  [[nodiscard]] constexpr Vec2 centre() const { return corner() + size() / 2; }

  [[nodiscard]] constexpr Rect moved(Vec2 by) const { return at(corner() + by, size()); }
  // A negative amount shrinks the rectangle, and one beyond half its width or height makes the
  // edges cross.
  [[nodiscard]] constexpr Rect grown(double by) const {
    return {left - by, top - by, right + by, bottom + by};
  }
  [[nodiscard]] constexpr bool contains(Vec2 p) const {
    // The edges belong to the rectangle, so a point on the border between two neighbours is in
    // both.
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  [[nodiscard]] constexpr bool overlaps(const Rect& other) const {
    // Sharing only an edge or a corner is enough, which agrees with a distance() of 0.
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The gap between two rectangles, 0 when they touch or overlap.
inline double distance(const Rect& a, const Rect& b) {
  // On each axis at most one difference is positive, and none if the spans meet. Gaps of 3 across
  // and 4 down give a distance of 5.
  const Vec2 gap{std::fmax(0.0, std::fmax(a.left - b.right, b.left - a.right)),
                 std::fmax(0.0, std::fmax(a.top - b.bottom, b.top - a.bottom))};
  return gap.length();
}
// The point becomes a rectangle of no size, so one inside the rectangle is at distance 0.
inline double distance(const Rect& rect, Vec2 point) { return distance(rect, Rect::at(point, {})); }

inline constexpr Rect kScreen{0, 0, 1280, 720};

// Comparisons for a real that is stepped towards a threshold: 1 less five times 0.1 is at most 0.5.
inline constexpr double kTolerance = 1e-6;
// The slack is absolute and leans towards true: a value just beside the limit passes both
// at_most() and at_least().
constexpr bool at_most(double value, double limit) { return value <= limit + kTolerance; }
constexpr bool at_least(double value, double limit) { return value >= limit - kTolerance; }

}  // namespace kandoria
