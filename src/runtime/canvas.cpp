/*
 * Turns sprites, parts of sprites, lines, strips and text into quads at the end of one list, in
 * the order of the calls. Each quad names an atlas and a page, or no atlas for a line in a plain
 * colour, and its corners all pass through vertex(), which takes off the view's position. Text is
 * drawn through sprite(), and a strip as one quad for each piece between cuts.
 */
#include "runtime/canvas.h"

#include <algorithm>

namespace kandoria {
namespace {

constexpr std::uint8_t kOpaque = 255;

std::uint8_t to_byte(double alpha) {
  // Scaling by 256 gives each byte value an equal share of the range: 0.5 becomes 128, and 1
  // becomes 256, which is clamped to 255.
  return static_cast<std::uint8_t>(std::clamp(alpha * (kOpaque + 1), 0.0, double{kOpaque}));
}

// Where a point of the frame's area lies on its page.
Vec2 uv_of(const SpriteFrame& frame, Vec2 point) {
  // Divides by the area's size below, so the area must not be empty; sprite_part() has found a cut
  // inside it by then.
  const Vec2 inside = point - frame.area.corner();
  return frame.uv.corner() +
         scaled(frame.uv.size(), {inside.x / frame.area.width(), inside.y / frame.area.height()});
}

// The two edges must differ in `along`, or this divides by zero. The loop in strip() asks only for
// a seam that lies short of `to`.
StripEdge edge_at(const StripEdge& from, const StripEdge& to, double along) {
  const double t = (along - from.along) / (to.along - from.along);
  return {lerp(from.top, to.top, t), lerp(from.bottom, to.bottom, t), along,
          std::lerp(from.alpha, to.alpha, t)};
}

}  // namespace

int shown_frame(const Sprite& sprite, double frame) {
  const int count = sprite.frame_count();
  if (count == 1) return 0;
  // The tolerance lifts a frame number that rounding left just below a whole one. Adding the count
  // brings negative numbers into range: of 4 frames, -1 gives (-1 + 4) % 4 = 3.
  return (static_cast<int>(std::floor(frame + kTolerance)) % count + count) % count;
}

void Canvas::sprite(const Sprite& sprite, Vec2 position, const Look& look) {
  const std::uint8_t alpha = to_byte(look.alpha);
  const auto& [page, area, uv] = sprite.frames[shown_frame(sprite, look.frame)];
  if (alpha == 0 || area.width() <= 0) return;

  // Single precision is plenty for a picture, and halves the cost of a screenful of particles.
  const auto radians = static_cast<float>(look.angle.radians());
  // The sine is negated because y grows downwards: at 90 degrees the sprite's x axis becomes {0,
  // -1}, straight up.
  const Vec2 axis{std::cos(radians), -std::sin(radians)};
  const Vec2 across = axis * look.scale.x;
  const Vec2 down = Vec2{-axis.y, axis.x} * look.scale.y;
  const auto corner = [&](double x, double y, double u, double v) {
    return vertex(position + across * x + down * y, {u, v}, look.tint, alpha);
  };
  Quad& quad = list_.emplace_back();
  quad.atlas = sprite.atlas;
  quad.page = page;
  quad.corners[0] = corner(area.left, area.top, uv.left, uv.top);
  quad.corners[1] = corner(area.right, area.top, uv.right, uv.top);
  quad.corners[2] = corner(area.right, area.bottom, uv.right, uv.bottom);
  quad.corners[3] = corner(area.left, area.bottom, uv.left, uv.bottom);
}

void Canvas::sprite_part(const Sprite& sprite, int frame, const Rect& part, Vec2 corner) {
  const SpriteFrame& shown = sprite.frames[shown_frame(sprite, frame)];
  // `part` is measured from the corner of the whole picture, but the frame's area from the
  // sprite's origin, so it is moved to match.
  const Rect wanted = part.moved(sprite.bounds.corner());
  const Rect cut{std::max(wanted.left, shown.area.left), std::max(wanted.top, shown.area.top),
                 std::min(wanted.right, shown.area.right),
                 std::min(wanted.bottom, shown.area.bottom)};
  // The part lies wholly in the trimmed margin, so there is nothing to draw.
  if (cut.width() <= 0 || cut.height() <= 0) return;

  const auto at = [&](Vec2 point) {
    // Placed relative to the wanted part, not the cut: if trimming took 10 units off its left, the
    // quad starts 10 units right of `corner`, and the picture does not shift.
    return vertex(corner + point - wanted.corner(), uv_of(shown, point), kWhite, kOpaque);
  };
  list_.push_back({sprite.atlas,
                   shown.page,
                   {at({cut.left, cut.top}), at({cut.right, cut.top}), at({cut.right, cut.bottom}),
                    at({cut.left, cut.bottom})}});
}

void Canvas::line(Vec2 from, Vec2 to, double width, Colour colour) {
  const Vec2 side = polar(width / 2, direction(from, to) + 90_deg);
  const auto at = [&](Vec2 point) { return vertex(point, {}, colour, kOpaque); };
  list_.push_back({nullptr, 0, {at(from + side), at(to + side), at(to - side), at(from - side)}});
}

// A frame shares its page with others, so the texture cannot wrap: the strip is cut at each seam.
void Canvas::strip(const Sprite& sprite, int frame, std::span<const StripEdge> edges, Colour tint) {
  // Starts at the second edge, so fewer than two edges draw nothing.
  for (std::size_t i = 1; i < edges.size(); ++i) {
    StripEdge from = edges[i - 1];
    // Seams lie at the whole numbers of `along`: from 0.5 to 2.25 the pieces are 0.5 to 1, 1 to 2
    // and 2 to 2.25. An edge exactly on a seam adds no empty piece. Where `along` falls from one
    // edge to the next, nothing is cut.
    while (std::floor(from.along) + 1 < edges[i].along) {
      const StripEdge seam = edge_at(from, edges[i], std::floor(from.along) + 1);
      strip_piece(sprite, frame, from, seam, tint);
      from = seam;
    }
    strip_piece(sprite, frame, from, edges[i], tint);
  }
}

void Canvas::strip_piece(const Sprite& sprite, int frame, const StripEdge& from,
                         const StripEdge& to, Colour tint) {
  const SpriteFrame& shown = sprite.frames[shown_frame(sprite, frame)];
  // Both ends count from the first edge's repeat. In a piece from 1 to 2 the far end gets 2 - 1 =
  // 1, the frame's right side; its own floor would send it back to 0.
  const double repeats = std::floor(from.along);
  const auto at = [&](const StripEdge& edge, Vec2 point, double v) {
    const double u = shown.uv.left + shown.uv.width() * (edge.along - repeats);
    return vertex(point, {u, v}, tint, to_byte(edge.alpha));
  };
  list_.push_back({sprite.atlas,
                   shown.page,
                   {at(from, from.top, shown.uv.top), at(to, to.top, shown.uv.top),
                    at(to, to.bottom, shown.uv.bottom), at(from, from.bottom, shown.uv.bottom)}});
}

void Canvas::text(const Font& font, std::string_view text, Vec2 position, Align align) {
  const auto glyph_of = [&](char letter) {
    // A character before `first` gives a negative difference, which wraps to a huge index, so the
    // one test below catches both ends. Such characters are measured and drawn as glyph 0.
    const auto glyph = static_cast<std::size_t>(letter - font.first);
    return glyph < font.advances.size() ? glyph : 0;
  };
  // The whole width has to be known before the first glyph is placed, hence two passes over the
  // text.
  double width = 0;
  for (const char letter : text) width += font.advances[glyph_of(letter)];
  if (align == Align::kCentre) position.x -= width / 2;
  if (align == Align::kRight) position.x -= width;

  for (const char letter : text) {
    sprite(*font.glyphs, position, {.frame = static_cast<double>(glyph_of(letter))});
    position.x += font.advances[glyph_of(letter)];
  }
}

Vertex Canvas::vertex(Vec2 position, Vec2 uv, Colour colour, std::uint8_t alpha) const {
  return {.x = static_cast<float>(position.x - view_.x),
          .y = static_cast<float>(position.y - view_.y),
          .colour = colour,
          .alpha = alpha,
          .u = static_cast<float>(uv.x),
          .v = static_cast<float>(uv.y)};
}

}  // namespace kandoria
