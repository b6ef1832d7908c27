/*
 * Records the leader's position in each draw, newest first, and turns the smoothed path into a
 * textured strip of quads. Once the leader is gone it draws nothing more, sheds its points and
 * removes itself. The three creation functions pass through the full one, which flips the scroll
 * direction once.
 */
#include "effects/trail.h"

#include <algorithm>
#include <vector>

namespace kandoria {

void Trail::draw(Canvas& canvas) {
  if (!follow) {
    shed_point();
    return;
  }
  position = follow->position;
  path.insert_first(position);
  path.erase(style_.num_steps);
  scr_draw_trail(canvas);
}

void Trail::shed_point() {
  // The alarm is set only once, and its remaining time then serves as the shrinking point count.
  // With 10 steps it starts at 9; the minimum of 1 covers a trail of a single step.
  if (!expiry_.running()) expiry_.set(std::max(style_.num_steps - 1, 1));
  path.erase(expiry_.remaining());
}

void Trail::scr_draw_trail(Canvas& canvas) const {
  const double length = path.length();
  // A path without length has no direction, and with an `x_scale` of 0 it would also be a zero
  // divisor below.
  if (at_most(length, 0)) return;

  const Vec2 texture = style_.sprite->size();
  const double texture_length = style_.x_scale == 0 ? length : style_.x_scale * texture.x;
  // The pinch grows with the path: 5 points out of 10 give 0.5, a tail half as wide, and a full
  // path ends in a point.
  const double pinch = style_.pinch_end ? static_cast<double>(path.size()) / style_.num_steps : 0;
  // A length of 100 at precision 4 gives 25 quads, hence 26 edges.
  const int quads = std::max(1, static_cast<int>(length / style_.precision));

  std::vector<StripEdge> edges;
  edges.reserve(quads + 1);
  Vec2 here = path.at(0);
  Angle arriving;
  for (int k = 0; k <= quads; ++k) {
    const double t = static_cast<double>(k) / quads;
    const Vec2 next = path.at(static_cast<double>(k + 1) / quads);
    // The last edge has no next point on the path, so it keeps the previous direction.
    const Angle leaving = k < quads ? direction(here, next) : arriving;
    // A joint turns by half the bend, so that its two quads share an edge.
    const Angle half_bend = k > 0 ? turn_between(leaving, arriving) / 2 : 0_deg;
    const Vec2 across =
        polar(texture.y * style_.y_scale * (1 - t * pinch), leaving - 90_deg + half_bend);
    if (t * length >= style_.no_show_distance) {
      // An offset of 0.5 puts the path in the middle; 0 puts it on the top edge.
      edges.push_back({.top = here - across * style_.image_y_offset,
                       .bottom = here - across * (style_.image_y_offset - 1),
                       .along = t * length / texture_length + x_offset,
                       .alpha = style_.fade ? (1 - t) * style_.alpha : style_.alpha});
    }
    here = next;
    arriving = leaving;
  }
  canvas.strip(*style_.sprite, style_.index, edges, style_.trail_colour);
}

Trail& scr_create_trail(Instance& leader, const Sprite& sprite, int index, int num_steps,
                        double alpha, bool fade, bool pinch_end) {
  return scr_create_trail_ext(leader, {.sprite = &sprite,
                                       .index = index,
                                       .num_steps = num_steps,
                                       .alpha = alpha,
                                       .fade = fade,
                                       .pinch_end = pinch_end});
}

Trail& scr_create_trail_ext(Instance& leader, TrailStyle style) {
  // These two replace whatever the caller's style holds.
  style.trail_colour = kWhite;
  style.no_show_distance = 0;
  return scr_create_trail_full(leader, style);
}

Trail& scr_create_trail_full(Instance& leader, TrailStyle style) {
  // The offset is added to the texture coordinate, so it must fall for the picture to move towards
  // the tail.
  style.image_x_offset = -style.image_x_offset;
  return leader.create<Trail>(leader.position, leader, style);
}

}  // namespace kandoria
