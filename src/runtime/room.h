#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/contact.h"
#include "runtime/instance.h"
#include "runtime/physics/world.h"
#include "runtime/population.h"
#include "runtime/shared_values.h"

namespace kandoria {

// A picture behind every instance.
struct Background {
  const Sprite* sprite = nullptr;
  Vec2 position;
  Vec2 scale{1, 1};
  double alpha = 1;
  bool repeats = false;  // sideways, across the whole view
};

// One visit to a room: its instances, its physics and its view.
class Room {
 public:
  Room(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

  Vec2 size = kScreen.size();
  Vec2 view;  // the point of the room at the screen's top left corner
  bool view_enabled = true;
  std::vector<Background> backgrounds;  // from back to front

  [[nodiscard]] const std::string& name() const { return name_; }
  // The room's first frame is 1, and before it this is 0.
  [[nodiscard]] int frames_run() const { return frames_run_; }
  [[nodiscard]] Engine& engine() const { return engine_; }
  [[nodiscard]] PhysicsWorld& physics() { return physics_; }
  [[nodiscard]] const PhysicsWorld& physics() const { return physics_; }
  [[nodiscard]] Vec2 shown_view() const { return view_enabled ? view : Vec2{}; }

  // The room's one value of a type, made when it is first asked for. Every start of the room,
  // restarts too, begins with fresh ones.
  template <class T>
  [[nodiscard]] T& shared() {
    return shared_.get<T>();
  }

  // Its created() has run by the time this returns, so whatever the caller then sets wins.
  template <class T, class... Arguments>
  T& create(Vec2 at, Arguments&&... arguments) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...), at));
  }

  template <class T>
  [[nodiscard]] Members<T> all() const {
    return Members<T>(population_.family(kFamily<T>));
  }
  template <class T>
  [[nodiscard]] int count() const {
    return static_cast<int>(std::ranges::distance(all<T>()));
  }
  template <class T>
  [[nodiscard]] bool exists() const {
    return oldest<T>() != nullptr;
  }

  // The searches give null when they find nothing.
  template <class T, class Predicate>
  [[nodiscard]] T* find(Predicate matches) const {
    for (T& instance : all<T>()) {
      if (matches(std::as_const(instance))) return &instance;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] T* oldest() const {
    return find<T>([](const T& /*any*/) { return true; });
  }
  template <class T>
  [[nodiscard]] T* newest() const {
    T* found = nullptr;
    for (T& instance : all<T>()) found = &instance;
    return found;
  }
  // By position, not by box.
  template <class T, class Predicate>
  [[nodiscard]] T* nearest(Vec2 point, Predicate matches) const {
    T* found = nullptr;
    for (T& instance : all<T>()) {
      if (!matches(std::as_const(instance))) continue;
      if (!found || distance(instance.position, point) < distance(found->position, point)) {
        found = &instance;
      }
    }
    return found;
  }
  template <class T>
  [[nodiscard]] T* nearest(Vec2 point) const {
    return nearest<T>(point, [](const T& /*any*/) { return true; });
  }

  // Looks through every instance, so it is for the odd question, not for every frame.
  [[nodiscard]] Instance* find_type(TypeName type) const;

  // Whether the instance, moved to the point, would overlap no other that is `solid`.
  [[nodiscard]] bool place_free(const Instance& instance, Vec2 at) const;
  // Whether no instance's box reaches into the circle.
  [[nodiscard]] bool circle_free(Vec2 centre, double radius) const;

 private:
  friend class Engine;
  friend class Instance;

  struct Listener {
    Instance* instance;
    Key key;
  };

  Instance& adopt(std::unique_ptr<Instance> instance, Vec2 at);
  void listen(Instance& instance, Key key);

  void take_over_from(Room& previous);
  void start() { tell_all(&Instance::room_started); }
  void end() { tell_all(&Instance::room_ended); }
  void suspend() { tell_all(&Instance::app_suspended); }
  void run_frame(DrawList& picture);

  void tell_all(void (Instance::*event)());
  void ring_alarms();
  void deliver_keys(bool (Input::*happened)(Key) const, void (Instance::*event)(Key));
  void deliver(const PointerEvent& event);
  void move();
  void report_outsiders();
  void animate();
  void draw(DrawList& picture);
  void draw_background(Canvas& canvas, const Background& layer) const;
  void sweep();

  Engine& engine_;
  std::string name_;
  int frames_run_ = 0;
  SharedValues shared_;  // outlives the instances
  Population population_;
  PhysicsWorld physics_;
  Contacts contacts_;
  std::vector<Listener> listeners_;  // oldest instance first
  bool anything_removed_ = false;
};

}  // namespace kandoria
