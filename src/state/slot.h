#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <span>

#include "runtime/assets.h"
#include "runtime/colour.h"
#include "runtime/input.h"

namespace kandoria {

inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 6;

// A seat, numbered 1 to 6: bottom left, bottom right, top right, top left, middle left and middle
// right. It fixes the player's key, side and colour.
struct Slot {
  int number = 1;

  [[nodiscard]] constexpr int index() const { return number - 1; }
  [[nodiscard]] constexpr Key key() const {
    return static_cast<Key>(static_cast<int>(Key::kF1) + index());
  }
  [[nodiscard]] constexpr bool on_left() const { return number == 1 || number == 4 || number == 5; }
  [[nodiscard]] constexpr bool even() const { return number % 2 == 0; }
  // The sign of x towards the middle of the screen.
  [[nodiscard]] constexpr double inward() const { return on_left() ? 1 : -1; }

  [[nodiscard]] constexpr Colour colour() const {
    constexpr std::array kColours{0xf0433aU, 0x2f7df6U, 0x35b24aU, 0xffd22eU, 0xff8a1fU, 0xa04de0U};
    return Colour::hex(kColours[index()]);
  }
  // Its own of a set of six sprites.
  [[nodiscard]] constexpr const Sprite& sprite(
      const std::array<const Sprite*, kMaxPlayers>& set) const {
    return *set[index()];
  }

  friend constexpr auto operator<=>(Slot, Slot) = default;
};

inline constexpr std::array<Slot, kMaxPlayers> kSlots{{{1}, {2}, {3}, {4}, {5}, {6}}};

constexpr std::span<const Slot> slots_in_play(int players) {
  return std::span(kSlots).first(static_cast<std::size_t>(players));
}

// A value for each slot, in slot order.
template <class T>
struct PerSlot {
  T values[kMaxPlayers]{};

  constexpr T& operator[](Slot slot) { return values[slot.index()]; }
  constexpr const T& operator[](Slot slot) const { return values[slot.index()]; }

  constexpr bool operator==(const PerSlot& other) const {
    return std::to_array(values) == std::to_array(other.values);
  }
};

}  // namespace kandoria
