#pragma once

#include <cstdint>
#include <functional>

namespace kandoria {

class Instance;

// A timer, declared as a member of its instance:
//
//   Alarm reload_{*this, &Archer::reload};
//   Alarm blink_{*this, [this] { dibujarme = true; }};
//
// Alarms of one instance that fall due together act in the order in which they are declared.
class Alarm {
 public:
  Alarm(Instance& owner, std::function<void()> action);
  template <class Owner, class Base>
  Alarm(Owner& owner, void (Base::*action)())
      : Alarm(owner, [&owner, action] { (owner.*action)(); }) {}

  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;

  // It acts exactly this many frames later, whichever phase sets it. Less than 1 stops it.
  void set(int frames);
  void stop() { due_ = kOff; }

  [[nodiscard]] bool running() const { return due_ != kOff; }
  [[nodiscard]] int remaining() const;

 private:
  friend class Room;

  static constexpr std::int64_t kOff = -1;

  void ring_if_due(std::int64_t now);

  Instance& owner_;
  std::function<void()> action_;
  std::int64_t due_ = kOff;
  Alarm* next_ = nullptr;  // of the same instance
};

}  // namespace kandoria
