/*
 * Checks how many game frames a Pacer hands out for given display times.
 */
#include "runtime/sdl/pacer.h"

#include <gtest/gtest.h>

namespace kandoria::sdl {
namespace {

using namespace std::chrono_literals;

TEST(Pacer, RunsSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {30, 50, 60, 75, 144}) {
    Pacer pacer({});
    int frames = 0;
    for (int refresh = 0; refresh <= 10 * hertz; ++refresh) {
      frames += pacer.take_frames(Pacer::Time(refresh * 1'000'000'000ns / hertz));
    }
    // Ten seconds hold 600 frames, and the refresh at time 0 adds one.
    EXPECT_EQ(frames, 601) << hertz;
  }
}

TEST(Pacer, DoesNotRaceThroughAStall) {
  Pacer pacer({});
  // Five seconds would be 300 frames; the backlog is dropped instead of caught up.
  EXPECT_LE(pacer.take_frames(Pacer::Time(5s)), 4);
  EXPECT_GT(pacer.next_frame(), Pacer::Time(5s));
  EXPECT_EQ(pacer.take_frames(pacer.next_frame()), 1);
}

}  // namespace
}  // namespace kandoria::sdl
