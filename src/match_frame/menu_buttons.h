#pragma once

#include "match_frame/menu_fixture.h"
#include "match_frame/push_button.h"

namespace kandoria {

inline constexpr Key kSoundKey = Key::kF7;
inline constexpr Key kPlayerCountKey = Key::kF8;
inline constexpr Key kPlayKey = Key::kF9;

// A fixed button. Touching it holds its key, and it acts when that key is released.
class KeyButton : public Fixture {
 public:
  [[nodiscard]] Rect key_area() const { return Rect::at(position - Vec2{100, 50}, {200, 200}); }

 protected:
  KeyButton(TypeName type, const Sprite& picture, Key key) : Fixture(type, picture), key_(key) {}

  void remove_virtual_key() { input().remove_virtual_key(virtual_key_); }

 private:
  virtual void act() = 0;
  [[nodiscard]] virtual bool ready() const { return true; }
  [[nodiscard]] virtual int face() const { return 0; }

  void created() final;
  void key_pressed(Key key) final;
  void key_released(Key key) final;
  void step() final;
  void draw_on_screen(Canvas& canvas) final;

  Key key_;
  VirtualKey virtual_key_ = VirtualKey::kNone;
  bool presionado = false;
};

class SoundButton final : public KeyButton {
 public:
  SoundButton();

 private:
  void act() override;
  [[nodiscard]] int face() const override { return state().sonido ? 0 : 1; }
};

// A new party starts from nothing: changing the count clears the win totals.
class PlayerCountButton final : public KeyButton {
 public:
  PlayerCountButton();

 private:
  void act() override;
  [[nodiscard]] int face() const override { return state().jugadores - kMinPlayers; }
};

// Scrolls with the tiles, and opens the promoted app's store page.
class PromotionButton final : public PushButton {
 public:
  PromotionButton();

 private:
  void act() override;
  void pointer_pressed_anywhere(Vec2 at) override { pressed_at_x_ = at.x - room().shown_view().x; }
  void step() override;
  void draw(Canvas& canvas) override;

  double pressed_at_x_ = 0;  // on the screen
};

}  // namespace kandoria
