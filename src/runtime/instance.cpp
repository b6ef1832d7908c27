/*
 * Runs the life cycle of a thing in a room and measures where it is and what it touches. Its
 * extent comes from its body's shape, else its sprite's scaled box, else its bare position;
 * bounds() makes that choice, and the distances and the first test in overlaps() rest on it.
 * Requests to create, listen or declare contacts go on through room_, which must be set by then.
 * remove() marks the end at once, while the lifeline flag, shared with the Refs, can outlast the
 * object itself.
 */
#include "runtime/instance.h"

#include <algorithm>
#include <limits>

#include "runtime/engine.h"
#include "runtime/physics/overlap.h"
#include "runtime/room.h"

namespace kandoria {
namespace {

// A negative scale mirrors the centre but must not make the size negative: a box centred at (5, 0)
// and 10 wide, scaled by -2 across, is centred at (-10, 0) and 20 wide.
Rect scaled(const Rect& rect, Vec2 scale) {
  return Rect::around(scaled(rect.centre(), scale),
                      scaled(rect.size(), {std::abs(scale.x), std::abs(scale.y)}));
}

}  // namespace

Instance::~Instance() {
  if (lifeline_) *lifeline_ = false;
}

void Instance::remove() {
  // The flag falls before anything else, so a remove() called from removed() returns at once.
  if (!std::exchange(exists_, false)) return;
  if (lifeline_) *lifeline_ = false;
  room_->anything_removed_ = true;
  if (body_) room_->physics().withdraw(*body_);
  removed();
}

bool Instance::has_outline() const { return has_shape() || (sprite != nullptr && sprite->box); }

Rect Instance::bounds() const {
  if (has_shape()) return body_->spec().shape.bounds(position, angle);
  if (sprite == nullptr || !sprite->box) return Rect::at(position, {});

  const Rect box = scaled(*sprite->box, scale);
  if (angle == 0_deg) return box.moved(position);
  // The axis holds the cosine and sine of the angle, whose absolute values weigh the sides: a 40
  // by 20 box turned by 90 degrees is bounded by 20 by 40.
  const Vec2 axis = polar(1, angle);
  return Rect::around(position + rotated(box.centre(), angle),
                      {std::abs(axis.x) * box.width() + std::abs(axis.y) * box.height(),
                       std::abs(axis.y) * box.width() + std::abs(axis.x) * box.height()});
}

Rect Instance::sprite_area() const {
  return Rect::around(position, sprite != nullptr ? scaled(sprite->bounds, scale).size() : Vec2{});
}

double Instance::distance_to(const Instance& other) const {
  return distance(bounds(), other.bounds());
}

double Instance::distance_to(const FamilyKey& family) const {
  const Rect own = bounds();
  double least = std::numeric_limits<double>::infinity();
  for (const Instance& other : Members<Instance>(room_->population_.family(family))) {
    if (&other != this) least = std::min(least, distance(own, other.bounds()));
  }
  return least;
}

// The sprite's box as a shape, no thinner than the solver can handle.
Shape Instance::outline() const {
  const Rect box = scaled(sprite->box.value_or(Rect{}), scale);
  return Shape::box(
      Rect::around(box.centre(), {std::max(box.width(), 1.0), std::max(box.height(), 1.0)}));
}

int Instance::age() const { return room().frames_run() - birth_frame_; }

bool Instance::overlaps(const Instance& other, Vec2 offset) const {
  if (!has_outline() || !other.has_outline()) return false;
  if (!bounds().moved(offset).overlaps(other.bounds())) return false;

  // These locals must live until overlap() returns, since the placed shapes only refer to them.
  const Shape own_box = has_shape() ? Shape() : outline();
  const Shape other_box = other.has_shape() ? Shape() : other.outline();
  return overlap(
      {has_shape() ? body_->spec().shape : own_box, position + offset, angle},
      {other.has_shape() ? other.body_->spec().shape : other_box, other.position, other.angle});
}

void Instance::draw_self(Canvas& canvas) const {
  if (sprite != nullptr) canvas.sprite(*sprite, position, look());
}

Engine& Instance::engine() const { return room_->engine(); }
Random& Instance::random() const { return engine().random(); }
Input& Instance::input() const { return engine().input(); }

Instance& Instance::adopt(std::unique_ptr<Instance> instance, Vec2 at) const {
  return room_->adopt(std::move(instance), at);
}

void Instance::add_body(BodySpec spec) {
  body_ = std::make_unique<Body>(*this, std::move(spec));
  room_->physics().add(*body_);
}

ContactRule& Instance::declare_contact(const FamilyKey& family, bool pushes) {
  return room_->contacts_.declare(*this, room_->population_.family(family), pushes);
}

void Instance::listen_to(Key key) { room_->listen(*this, key); }

std::shared_ptr<const bool> Instance::lifeline() const {
  // Starting from exists_ makes a Ref taken after remove() test false from the beginning.
  if (!lifeline_) lifeline_ = std::make_shared<bool>(exists_);
  return lifeline_;
}

}  // namespace kandoria
