/*
 * Runs blind pilots by themselves and measures their presses. press() asks one pilot for its
 * button once a frame but never steps the app, so the room stands still and no play goes into the
 * result. One test compares how long the tempers hold, the other pins the whole sequence of one
 * seed by its digest.
 */
#include <algorithm>
#include <vector>

#include "support/match.h"

namespace kandoria {
namespace {

using playtest::BlindPilot;
using playtest::Temper;

// Twenty minutes at sixty frames a second, 72000 frames.
constexpr int kFrames = 20 * 60 * 60;

// How long each press lasted, in frames, and a digest of every frame's button.
struct Presses {
  std::vector<int> lengths;
  std::uint64_t digest = 0;
};

Presses press(Temper temper, std::uint64_t seed) {
  App app;
  BlindPilot pilot({app.room(), Slot{1}, seed, temper});
  Presses presses;
  int held = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const bool down = pilot.operate();
    // The order of the frames counts: up then down gives 7, then 225, but down then up gives 8,
    // then 255. Overflow wraps, as the type is unsigned.
    presses.digest = presses.digest * 31 + (down ? 1 : 0) + 7;
    if (down) {
      ++held;
    } else if (held > 0) {
      // A press is recorded when it ends, so one still held at the last frame is left out.
      presses.lengths.push_back(held);
      held = 0;
    }
  }
  return presses;
}

double share_longer_than(const std::vector<int>& lengths, int frames) {
  // A press of exactly this many frames does not count as longer. The list must not be empty, as
  // its size divides.
  return static_cast<double>(std::ranges::count_if(lengths, [&](int n) { return n > frames; })) /
         static_cast<double>(lengths.size());
}

TEST(BlindPilot, EachTemperHoldsAsLongAsItsNameSays) {
  constexpr int kHalfASecond = 30;
  constexpr int kTwoSeconds = 120;
  struct Case {
    Temper temper;
    double least_long;  // share of presses over half a second
    double most_long;
  };
  for (const auto& [temper, least_long, most_long] :
       {Case{Temper::kTaps, 0.0, 0.0}, Case{Temper::kHolds, 0.03, 0.3},
        Case{Temper::kLong, 0.6, 1.0}}) {
    const Presses presses = press(temper, 5);
    const double long_share = share_longer_than(presses.lengths, kHalfASecond);
    EXPECT_GE(long_share, least_long) << static_cast<int>(temper);
    EXPECT_LE(long_share, most_long) << static_cast<int>(temper);
    EXPECT_LE(std::ranges::max(presses.lengths), kTwoSeconds) << static_cast<int>(temper);
    EXPECT_GT(share_longer_than(presses.lengths, 0), 0.99);
  }
}

// Sweeps run before the tempers were told apart used this very sequence.
TEST(BlindPilot, HoldsIsTheMixThatEarlierSweepsUsed) {
  EXPECT_EQ(press(Temper::kHolds, 1).digest, 9667410411290154384U);
}

}  // namespace
}  // namespace kandoria
