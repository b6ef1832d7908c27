#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/alarm.h"
#include "runtime/assets.h"
#include "runtime/canvas.h"
#include "runtime/contact.h"
#include "runtime/family.h"
#include "runtime/geometry.h"
#include "runtime/input.h"
#include "runtime/physics/body.h"
#include "runtime/random.h"

namespace kandoria {

class Engine;
class Room;

// The name of an object type, such as "obj_jugsumo1".
using TypeName = std::string_view;

// One thing in a room. An object type is a class that overrides the events it cares about, and its
// parent type is its base class.
//
// A constructor only names the type and keeps its arguments. The instance has its position and its
// room from created() on.
class Instance {
 public:
  explicit Instance(TypeName type) : type_(type) {}
  virtual ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  Vec2 position;
  Vec2 velocity;  // added to the position every frame
  Angle angle;    // as drawn, which for a body is where it faces

  const Sprite* sprite = nullptr;
  double frame = 0;
  double animation_speed = 0;  // sprite frames per frame
  Vec2 scale{1, 1};            // of the sprite and its box; a body's shape keeps its size
  double alpha = 1;
  Colour tint = kWhite;
  int depth = 0;            // the greater, the further back; of equals the oldest is behind
  bool visible = true;      // while false, neither draw() nor draw_on_screen() runs
  bool solid = false;       // takes up room, for Room::place_free
  bool persistent = false;  // carried from room to room; it cannot have a body or contacts

  [[nodiscard]] TypeName type() const { return type_; }
  [[nodiscard]] std::int64_t id() const { return id_; }
  // The frame of its room in which it was made (0 before the first), and where.
  [[nodiscard]] int birth_frame() const { return birth_frame_; }
  [[nodiscard]] Vec2 birthplace() const { return birthplace_; }
  // Frames its room has run since the one in which it was made.
  [[nodiscard]] int age() const;
  [[nodiscard]] double speed() const { return velocity.length(); }
  void set_scale(double both) { scale = {both, both}; }

  // From here on it is in no count or search and gets no events, but the handler that removed it
  // runs on, and its memory stays valid to the end of the frame. A second call does nothing.
  void remove();
  [[nodiscard]] bool exists() const { return exists_; }

  [[nodiscard]] bool has_body() const { return body_ != nullptr; }
  [[nodiscard]] Body& body() { return *body_; }
  [[nodiscard]] const Body& body() const { return *body_; }

  // An instance takes up its body's shape, or else its sprite's box, or else nothing.
  [[nodiscard]] bool has_outline() const;
  // The upright box around that outline; without one, just its position.
  [[nodiscard]] Rect bounds() const;
  // As large as its scaled sprite, centred on its position.
  [[nodiscard]] Rect sprite_area() const;

  // Distances are gaps between boxes, 0 when they touch.
  [[nodiscard]] double distance_to(const Instance& other) const;
  [[nodiscard]] double distance_to(Vec2 point) const { return distance(bounds(), point); }
  // To the closest other T, and infinite if there is none.
  template <class T>
  [[nodiscard]] double distance_to() const {
    return distance_to(kFamily<T>);
  }

  // Compares the exact outlines, with this one moved by `offset`.
  [[nodiscard]] bool overlaps(const Instance& other, Vec2 offset = {}) const;

  [[nodiscard]] Look look() const { return {frame, scale, angle, tint, alpha}; }
  void draw_self(Canvas& canvas) const;

  [[nodiscard]] Room& room() const { return *room_; }
  [[nodiscard]] Engine& engine() const;
  [[nodiscard]] Random& random() const;
  [[nodiscard]] Input& input() const;

  // Its created() has run by the time this returns.
  template <class T, class... Arguments>
  T& create(Vec2 at, Arguments&&... arguments) const {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...), at));
  }

 protected:
  // What follows is declared in created().

  void add_body(BodySpec spec);

  // Two instances touch only if one of them declares it. Colliding, they push each other apart;
  // sensing, they pass through, and need no bodies.
  template <class Other>
  Touch<Other> collides_with() {
    return {*this, declare_contact(kFamily<Other>, true)};
  }
  template <class Other>
  Touch<Other> senses() {
    return {*this, declare_contact(kFamily<Other>, false)};
  }

  void listen_to(Key key);

  // The events of a life.
  virtual void created() {}
  virtual void removed() {}  // at once, from remove(); not when the room ends
  virtual void room_started() {}
  virtual void room_ended() {}
  virtual void app_suspended() {}  // it is closing, or may be closed without another word

  // The events of a frame, in their order. Alarms come after begin_step(), and movement and
  // contacts after step(). Pointer positions are in the room.
  virtual void begin_step() {}
  virtual void key_held(Key /*key*/) {}
  virtual void key_pressed(Key /*key*/) {}
  virtual void key_released(Key /*key*/) {}
  virtual void pointer_pressed_anywhere(Vec2 /*at*/) {}
  virtual void pointer_pressed(Vec2 /*at*/) {}
  virtual void pointer_left() {}
  virtual void pointer_released(Vec2 /*at*/) {}
  virtual void step() {}
  virtual void outside_room() {}  // in every frame in which its box lies wholly outside
  virtual void end_step() {}
  virtual void animation_ended() {}  // the frame has just wrapped round
  virtual void draw(Canvas& canvas) { draw_self(canvas); }
  virtual void draw_on_screen(Canvas& /*canvas*/) {}

 private:
  friend class Alarm;
  friend class Contacts;
  friend class Population;
  friend class Room;
  template <class T>
  friend class Ref;

  [[nodiscard]] Instance& adopt(std::unique_ptr<Instance> instance, Vec2 at) const;
  [[nodiscard]] double distance_to(const FamilyKey& family) const;
  ContactRule& declare_contact(const FamilyKey& family, bool pushes);
  [[nodiscard]] bool has_shape() const { return has_body() && !body_->spec().shape.empty(); }
  [[nodiscard]] Shape outline() const;
  [[nodiscard]] std::shared_ptr<const bool> lifeline() const;

  bool exists_ = true;
  Alarm* first_alarm_ = nullptr;
  std::unique_ptr<Body> body_;
  FamilySet families_ = 0;
  FamilySet collides_with_ = 0;
  std::int64_t id_ = 0;
  int birth_frame_ = 0;
  Vec2 birthplace_;
  Room* room_ = nullptr;
  TypeName type_;
  std::vector<ContactRule> contact_rules_;
  mutable std::shared_ptr<bool> lifeline_;  // made when the first Ref asks for it
};

// How one instance holds another beyond the current frame. It tests false once that one is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& instance) : instance_(&instance), alive_(instance.lifeline()) {}  // NOLINT(*-explicit-*)

  [[nodiscard]] T* get() const { return alive_ && *alive_ ? instance_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* instance_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace kandoria
