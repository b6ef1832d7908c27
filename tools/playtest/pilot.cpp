#include "playtest/pilot.h"

#include <array>

namespace kandoria::playtest {
namespace {

constexpr int kMostFramesLate = 4;
constexpr int kFramesBetweenPresses = 9;
constexpr int kFramesBetweenLapses = 400;  // on average
constexpr int kFramesAtOnePace = 180;      // on average
constexpr int kLongestMashRest = 8;

// The blind pilot's timing, in frames. It keeps to one mood for a while: drumming, or holding the
// button for a tap or a longer while between rests.
constexpr int kShortestMood = 60;
constexpr int kLongestMood = 300;
constexpr int kLongestDrumBeat = 3;
constexpr int kLongestDrumRest = 8;
constexpr int kShortestRest = 3;
constexpr int kLongestRest = 90;
constexpr int kLongestTap = 6;

// Chances are `in` of `out`.
struct Odds {
  int in;
  int out;
};

struct TemperTiming {
  Odds drumming;  // for each new mood
  Odds tapping;   // for each press outside drumming; the others are holds
  int shortest_hold;
  int longest_hold;
};

constexpr TemperTiming timing_of(Temper temper) {
  switch (temper) {
    case Temper::kTaps:
      return {.drumming = {1, 3}, .tapping = {1, 2}, .shortest_hold = 10, .longest_hold = 30};
    case Temper::kLong:
      return {.drumming = {0, 3}, .tapping = {1, 4}, .shortest_hold = 40, .longest_hold = 120};
    case Temper::kHolds: break;
  }
  return {.drumming = {1, 3}, .tapping = {1, 2}, .shortest_hold = 10, .longest_hold = 120};
}

bool comes_up(Random& random, Odds odds) { return random.whole(1, odds.out) <= odds.in; }

}  // namespace

bool Pilot::operate() {
  const bool wish = wants_button_down();
  ++frames_unchanged_;
  if (frames_to_next_press_ > 0) --frames_to_next_press_;

  if (frames_of_lapse_ > 0) {
    --frames_of_lapse_;
  } else if (random_.one_in(kFramesBetweenLapses)) {
    frames_of_lapse_ = random_.whole(10, 40);
  } else if (frames_to_change_ == kNoChange && wish != down_) {
    frames_to_change_ = random_.whole(0, kMostFramesLate);
  }

  if (frames_to_change_ > 0) {
    --frames_to_change_;
  } else if (frames_to_change_ == 0 && (down_ || frames_to_next_press_ == 0)) {
    down_ = !down_;
    if (down_) frames_to_next_press_ = kFramesBetweenPresses;
    frames_to_change_ = kNoChange;
    frames_unchanged_ = 0;
  }
  return down_;
}

bool Pilot::mash() {
  if (random_.one_in(kFramesAtOnePace)) mash_rest_ = random_.whole(0, kLongestMashRest);
  return !down_ && frames_unchanged_ >= mash_rest_;
}

bool BlindPilot::operate() {
  const TemperTiming timing = timing_of(temper_);
  if (--frames_of_mood_ <= 0) {
    frames_of_mood_ = random().whole(kShortestMood, kLongestMood);
    drumming_ = comes_up(random(), timing.drumming);
  }
  if (frames_left_ > 0) {
    --frames_left_;
    return down_;
  }
  down_ = !down_;
  // Each count includes the frame that starts it.
  if (drumming_) {
    frames_left_ =
        down_ ? random().whole(1, kLongestDrumBeat) : random().whole(2, kLongestDrumRest);
  } else if (!down_) {
    frames_left_ = random().whole(kShortestRest, kLongestRest);
  } else if (comes_up(random(), timing.tapping)) {
    frames_left_ = random().whole(1, kLongestTap);
  } else {
    frames_left_ = random().whole(timing.shortest_hold, timing.longest_hold);
  }
  --frames_left_;
  return down_;
}

PilotFactory& pilot_factory(int game_number) {
  static std::array<PilotFactory, SharedState::cantidadjuegos> factories{};
  return factories.at(game_number - 1);
}

}  // namespace kandoria::playtest
