#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "playtest/pilot.h"

namespace kandoria::playtest {

// A pilot for the games in which a Figure throws things at the others in an arc.
template <class Figure>
class ThrowerPilot : public Pilot {
 public:
  using Pilot::Pilot;

 protected:
  // A person acts this early, to make up for a slow hand.
  static constexpr int kLead = 2;

  // A rival picked at random, on whom it stays for a few seconds. Null when none is left.
  const Figure* victim() {
    constexpr int kFramesOfPatience = 300;  // on average
    constexpr int kFramesOfOneGuess = 40;
    constexpr double kEyeError = 70;
    if (!victim_ || random().one_in(kFramesOfPatience)) {
      std::vector<Figure*> rivals;
      for (Figure& figure : room().template all<Figure>()) {
        if (figure.slot() != slot()) rivals.push_back(&figure);
      }
      if (!rivals.empty()) victim_ = *random().pick(rivals);
    }
    if (random().one_in(kFramesOfOneGuess)) misjudged_ = random().point_near({}, kEyeError);
    return victim_.get();
  }

  // How close a throw seems to come to a target that is at `place(n)` in n frames.
  template <class Place>
  [[nodiscard]] double miss(Vec2 from, Vec2 velocity, Place place) const {
    constexpr int kLongestFlight = 120;
    const Vec2 gravity = room().physics().gravity;
    double least = std::numeric_limits<double>::infinity();
    for (int frames = 1; frames <= kLongestFlight && from.y < kScreen.bottom; ++frames) {
      velocity += gravity;
      from += velocity;
      if (in_the_way(from)) break;
      least = std::min(least, distance(from, place(frames) + misjudged_));
    }
    return least;
  }
  [[nodiscard]] double miss(Vec2 from, Vec2 velocity, Vec2 target) const {
    return miss(from, velocity, [target](int /*frames*/) { return target; });
  }

  // Whether it expects a throw to end at this point.
  [[nodiscard]] virtual bool in_the_way(Vec2 /*point*/) const { return false; }

 private:
  Ref<Figure> victim_;
  Vec2 misjudged_;  // nobody works out an arc exactly
};

}  // namespace kandoria::playtest
