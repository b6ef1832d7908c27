/*
 * Compares how two ways of drawing whole numbers spread over a range.
 */
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <map>

namespace kandoria {
namespace {

TEST(Random, WholeNumbersAreEvenAndRoundedOnesHalveTheEnds) {
  Random random(1);
  std::map<int, int> whole;
  std::map<int, int> rounded;
  for (int i = 0; i < 12'000; ++i) {
    ++whole[random.whole(-1, 1)];
    ++rounded[random.rounded(-1, 1)];
  }
  ASSERT_EQ(whole.size(), 3U);
  // Rounding gives each end only half a unit of the two-unit range, so a quarter of the draws,
  // 3000. The fixed seed keeps the counts repeatable.
  ASSERT_EQ(rounded.size(), 3U);
  for (const int value : {-1, 0, 1}) {
    EXPECT_NEAR(whole[value], 4000, 200);
    EXPECT_NEAR(rounded[value], value == 0 ? 6000 : 3000, 200);
  }
}

}  // namespace
}  // namespace kandoria
