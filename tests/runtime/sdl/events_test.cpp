/*
 * Passes hand-made SDL events through translate() and checks what the Input reports in the next
 * frame. Finger positions come as fractions of the window and mouse positions in window pixels;
 * both must end up in screen coordinates, with the bars taken off.
 */
#include "runtime/sdl/events.h"

#include <gtest/gtest.h>

namespace kandoria::sdl {
namespace {

// Bars of 140 above and below a screen at half its size.
constexpr Vec2 kWindow{640, 640};

SDL_Event key_down(SDL_Keycode code, Uint8 repeat = 0) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

SDL_Event finger(Uint32 type, SDL_TouchID screen, SDL_FingerID id, float x, float y) {
  return {.tfinger = {.type = type, .touchId = screen, .fingerId = id, .x = x, .y = y}};
}

TEST(Events, KeysGetTheGamesCodes) {
  // Letters map to their upper-case code, and Backspace and the Android back key share one code.
  for (const auto& [code, key] :
       std::initializer_list<std::pair<SDL_Keycode, int>>{{SDLK_F1, 112},
                                                          {SDLK_F10, 121},
                                                          {SDLK_w, 'W'},
                                                          {SDLK_SPACE, 32},
                                                          {SDLK_BACKSPACE, 8},
                                                          {SDLK_AC_BACK, 8}}) {
    // A fresh Input for each key keeps the two codes that map to 8 from holding each other down.
    Input input;
    translate(key_down(code, 1), kWindow, input);
    input.begin_frame();
    EXPECT_FALSE(input.held(static_cast<Key>(key))) << "a repeat of " << key;
    translate(key_down(code), kWindow, input);
    input.begin_frame();
    EXPECT_TRUE(input.held(static_cast<Key>(key))) << key;
  }
}

TEST(Events, FingersAndTheMouseAreToldApartAndMappedThroughTheLetterbox) {
  Input input;
  // Both touches have finger id 0, but they come from different touch devices and must count as
  // two fingers.
  translate(finger(SDL_FINGERDOWN, 1, 0, 0.25F, 0.5F), kWindow, input);
  translate(finger(SDL_FINGERDOWN, 2, 0, 1, 0.0625F), kWindow, input);
  translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 80, .y = 230}},
            kWindow, input);
  input.begin_frame();
  ASSERT_EQ(input.pointer_events().size(), 3);
  // A quarter of 640 is 160, doubled 320. Half the height is 320, less the bar of 140 is 180,
  // doubled 360.
  EXPECT_EQ(input.pointer_events()[0].position, (Vec2{320, 360}));
  // This touch is at y 40, inside the upper bar, so it is moved to the screen's edge instead of
  // giving -200.
  EXPECT_EQ(input.pointer_events()[1].position, (Vec2{1280, 0}));
  EXPECT_EQ(input.pointer_events()[2].position, (Vec2{160, 180}));
}

TEST(Events, LosingFocusLiftsEverything) {
  Input input;
  // F2 is held by the finger alone, so the test covers both kinds of hold.
  input.add_virtual_key(kScreen, Key::kF2);
  translate(key_down(SDLK_F1), kWindow, input);
  translate(finger(SDL_FINGERDOWN, 1, 7, 0.5F, 0.5F), kWindow, input);
  input.begin_frame();
  translate({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, kWindow,
            input);
  input.begin_frame();
  EXPECT_TRUE(input.released(Key::kF1));
  EXPECT_TRUE(input.released(Key::kF2));
}

}  // namespace
}  // namespace kandoria::sdl
