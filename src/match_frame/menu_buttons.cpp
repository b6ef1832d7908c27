/*
 * Gives the menu its buttons. A KeyButton registers its area as a virtual key and listens to that
 * same key, so touch and keyboard share one path: the press marks it, and the release calls act().
 * The promotion button instead scrolls with the room and has to tell a tap from a drag itself.
 */
#include "match_frame/menu_buttons.h"

#include "assets/effects.h"
#include "assets/match_frame.h"
#include "effects/animations.h"
#include "match_frame/web_addresses.h"

namespace kandoria {
namespace {

constexpr double kPressedShade = 0.2;
constexpr int kFramesPerSparkle = 4;
constexpr double kSparkleReach = 120;
constexpr double kShortestDrag = 24;
constexpr Vec2 kAdLabelOffset{-6, -110};

}  // namespace

void KeyButton::created() {
  virtual_key_ = input().add_virtual_key(key_area(), key_);
  listen_to(key_);
}

void KeyButton::key_pressed(Key /*key*/) {
  if (!ready()) return;
  presionado = true;
  play(snd_click);
}

void KeyButton::key_released(Key /*key*/) {
  if (!ready()) return;
  presionado = false;
  act();
}

// Picture and size are derived afresh in every step, so act() need only change the shared state
// and face() will show it.
void KeyButton::step() {
  frame = face();
  set_scale(presionado ? kPressedScale : 1);
}

void KeyButton::draw_on_screen(Canvas& canvas) {
  draw_self(canvas);
  if (!presionado) return;
  // The same picture again in black at 0.2 alpha, with the same frame and scale so that it covers
  // the first exactly, darkens the button while it is pressed.
  canvas.sprite(*sprite, position,
                {.frame = frame, .scale = scale, .tint = kBlack, .alpha = kPressedShade});
}

SoundButton::SoundButton() : KeyButton("obj_btn_sound", spr_btn_sound, kSoundKey) {}

void SoundButton::act() {
  state().sonido = !state().sonido;
  play(snd_gotita);  // heard only if that switched the sound on
}

PlayerCountButton::PlayerCountButton()
    : KeyButton("obj_btn_players", spr_btn_players, kPlayerCountKey) {}

void PlayerCountButton::act() {
  int& players = state().jugadores;
  // Counts up by one, and from kMaxPlayers wraps round to kMinPlayers.
  players = players == kMaxPlayers ? kMinPlayers : players + 1;
  state().puntaje = {};
  play(snd_click);
}

PromotionButton::PromotionButton() : PushButton("obj_promo_1", spr_promo_1) {}

// It follows a finger that drags the menu, and so is still under it when that finger lifts.
void PromotionButton::act() {
  // Both positions are on the screen, and only sideways movement counts. A press at room x 900
  // with the view at 600 is kept as 300; a release at 310 opens the page, one at 324 does not.
  if (std::abs(input().pointer().position.x - pressed_at_x_) >= kShortestDrag) return;
  engine().host().system.open_url(kPromotionAddress);
}

void PromotionButton::step() {
  // On average one sparkle every four frames, at irregular intervals.
  if (random().one_in(kFramesPerSparkle)) {
    create<Sparkle>(random().point_near(position, kSparkleReach));
  }
}

void PromotionButton::draw(Canvas& canvas) {
  draw_self(canvas);
  canvas.sprite(spr_ads, position + kAdLabelOffset);
}

}  // namespace kandoria
