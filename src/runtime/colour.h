/*
 * An opaque colour of three bytes that compares by value; alpha is kept apart from it.
 */
#pragma once

#include <cstdint>

namespace kandoria {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // From 0xRRGGBB, as the art writes it.
  static constexpr Colour hex(std::uint32_t rgb) {
    // Each cast keeps the low eight bits: 0x808080 >> 8 is 0x8080, which leaves 0x80.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kWhite = Colour::hex(0xffffff);
inline constexpr Colour kBlack = Colour::hex(0x000000);
inline constexpr Colour kGrey = Colour::hex(0x808080);

}  // namespace kandoria
