#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/assets.h"
#include "runtime/colour.h"
#include "runtime/geometry.h"

namespace kandoria {

// A corner of a quad, on the 1280 by 720 screen.
struct Vertex {
  float x = 0;
  float y = 0;
  Colour colour;
  std::uint8_t alpha = 255;
  float u = 0;
  float v = 0;
};

// Two triangles: corners 0, 1, 2 and 0, 2, 3. With no atlas they are filled with plain colour.
struct Quad {
  const Atlas* atlas = nullptr;
  int page = 0;
  std::array<Vertex, 4> corners;
};

// One frame's picture, from back to front.
using DrawList = std::vector<Quad>;

// How a sprite is drawn. The frame's whole part counts, and wraps around the sprite's frames.
struct Look {
  double frame = 0;
  Vec2 scale{1, 1};
  Angle angle;
  Colour tint = kWhite;
  double alpha = 1;
};

// A cut across a textured strip.
struct StripEdge {
  Vec2 top;
  Vec2 bottom;
  double along = 0;  // in widths of the texture, which repeats; grows from edge to edge
  double alpha = 1;
};

enum class Align { kLeft, kCentre, kRight };

// Which of a sprite's frames a fractional, possibly overrun frame number shows.
int shown_frame(const Sprite& sprite, double frame);

// Appends to a draw list. `view` is the point that lands on the screen's top left corner.
class Canvas {
 public:
  explicit Canvas(DrawList& list, Vec2 view = {}) : list_(list), view_(view) {}

  void sprite(const Sprite& sprite, Vec2 position, const Look& look = {});

  // `part` is measured from the picture's top left corner, and its own lands on `corner`.
  void sprite_part(const Sprite& sprite, int frame, const Rect& part, Vec2 corner);

  void line(Vec2 from, Vec2 to, double width, Colour colour);

  void strip(const Sprite& sprite, int frame, std::span<const StripEdge> edges, Colour tint);

  // One line of text, centred vertically on the position.
  void text(const Font& font, std::string_view text, Vec2 position, Align align = Align::kCentre);

 private:
  void strip_piece(const Sprite& sprite, int frame, const StripEdge& from, const StripEdge& to,
                   Colour tint);
  [[nodiscard]] Vertex vertex(Vec2 position, Vec2 uv, Colour colour, std::uint8_t alpha) const;

  DrawList& list_;
  Vec2 view_;
};

}  // namespace kandoria
