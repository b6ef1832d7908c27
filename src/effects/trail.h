#pragma once

#include "runtime/path.h"
#include "state/actor.h"

namespace kandoria {

struct TrailStyle {
  const Sprite* sprite = nullptr;  // the texture; it fills its picture and repeats along the trail
  int index = 0;                   // the frame of it
  int num_steps = 1;               // how many of the leader's positions are kept
  double image_x_offset = 0;       // texture widths scrolled each frame
  double image_y_offset = 0.5;     // where the path runs, as a share of the width from the top edge
  double x_scale = 1;              // of the texture; 0 stretches it once over the whole trail
  double y_scale = 1;              // the strip is the sprite's height times this wide
  double precision = 4;            // length of path for each quad
  double alpha = 1;
  bool fade = false;       // to nothing at the tail
  bool pinch_end = false;  // to a point at the tail
  Colour trail_colour = kWhite;
  double no_show_distance = 0;  // left out behind the head
};

// A ribbon through its leader's latest positions. It vanishes with the leader.
class Trail final : public Actor {
 public:
  Trail(Instance& leader, const TrailStyle& style)
      : Actor("obj_trail"), follow(leader), style_(style) {}

 private:
  void created() override { path.insert_first(position); }
  void step() override { x_offset += style_.image_x_offset; }
  void draw(Canvas& canvas) override;
  void shed_point();
  void scr_draw_trail(Canvas& canvas) const;

  Ref<Instance> follow;
  TrailStyle style_;
  SmoothPath path;
  double x_offset = 0;
  Alarm expiry_{*this, &Instance::remove};
};

// Three ways to give an instance a trail, with more and more of the style in the caller's hands. A
// positive `image_x_offset` moves the texture from head to tail.
Trail& scr_create_trail(Instance& leader, const Sprite& sprite, int index, int num_steps,
                        double alpha, bool fade, bool pinch_end);
Trail& scr_create_trail_ext(Instance& leader, TrailStyle style);  // white, and shown from the head
Trail& scr_create_trail_full(Instance& leader, TrailStyle style);

}  // namespace kandoria
