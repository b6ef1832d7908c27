/*
 * Feeds keys and fingers to an Input and checks what each frame then reports. Changes arrive
 * between frames and become visible at begin_frame(), so every check follows such a call.
 */
#include "runtime/input.h"

#include <gtest/gtest.h>

#include <string>

namespace kandoria {
namespace {

constexpr Key kKey = Key::kF1;

// What the next frames see: P pressed, H held on, R released, a dot for nothing.
std::string watch(Input& input, int frames) {
  std::string seen;
  for (int i = 0; i < frames; ++i) {
    input.begin_frame();
    if (input.held(kKey)) {
      seen += input.pressed(kKey) ? 'P' : 'H';
    } else {
      seen += input.released(kKey) ? 'R' : '.';
    }
  }
  return seen;
}

TEST(Input, NoTapIsTooShortToBeSeen) {
  Input input;
  input.add_virtual_key(kScreen, kKey);
  input.key_down(kKey);
  input.key_up(kKey);
  input.finger_down(1, {5, 5});
  input.finger_up(1);
  // The finger's tap on the same key waits until the key's own press and release have each had a
  // frame.
  EXPECT_EQ(watch(input, 5), "PRPR.");
}

TEST(Input, SixFingersHoldSixKeysAtOnce) {
  Input input;
  // Relies on the function keys having consecutive codes.
  const auto key = [](int i) { return static_cast<Key>(static_cast<int>(Key::kF1) + i); };
  for (int i = 0; i < 6; ++i) {
    input.add_virtual_key(Rect::at({i * 100.0, 0}, {90, 90}), key(i));
    input.finger_down(i, {i * 100.0 + 5, 5});
  }
  input.begin_frame();
  input.finger_up(2);
  input.begin_frame();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(input.held(key(i)), i != 2) << i;
}

TEST(Input, AFingerKeepsTheKeyItLandedOnAndNeverTakesUpAnother) {
  Input input;
  input.add_virtual_key({0, 0, 100, 100}, kKey);
  input.finger_down(1, {500, 500});
  input.finger_moved(1, {50, 50});
  // A second landing without a lift between is ignored, so this finger still counts as having
  // landed outside the key.
  input.finger_down(1, {50, 50});
  EXPECT_EQ(watch(input, 1), ".");

  input.finger_down(2, {50, 50});
  input.finger_moved(2, {500, 500});
  // The finger stays bound to the key although it has moved off and the area itself is gone.
  input.clear_virtual_keys();
  EXPECT_EQ(watch(input, 2), "PH");
  input.finger_up(2);
  EXPECT_EQ(watch(input, 2), "R.");
}

TEST(Input, AKeyIsDownWhileAnythingHoldsItUntilFocusIsLost) {
  Input input;
  input.add_virtual_key(kScreen, kKey);
  input.key_down(kKey);
  input.key_down(kKey);
  input.finger_down(1, {5, 5});
  input.finger_down(2, {5, 5});
  input.finger_up(1);
  // The repeated key_down counts once, and the key stays held by the keyboard and finger 2 after
  // finger 1 lifts.
  EXPECT_EQ(watch(input, 3), "PHH");
  input.lift_everything();
  EXPECT_EQ(watch(input, 2), "R.");
  EXPECT_FALSE(input.pointer().held);
}

TEST(Input, AKeyReleasedFromCodeStillReportsItsRealLift) {
  Input input;
  input.key_down(kKey);
  EXPECT_EQ(watch(input, 1), "P");
  input.release(kKey);
  // Releasing from code ends the hold without reporting a release, which is left for the real
  // key_up.
  EXPECT_EQ(watch(input, 2), "..");
  input.key_up(kKey);
  EXPECT_EQ(watch(input, 1), "R");
}

}  // namespace
}  // namespace kandoria
