#pragma once

#include "match_frame/menu_buttons.h"

namespace kandoria {

// Takes the next game from the shuffled list, lets the tiles spin, and enters it after a fade.
class PlayButton final : public KeyButton {
 public:
  PlayButton();

 private:
  void act() override;
  [[nodiscard]] bool ready() const override { return !state().azar; }

  [[nodiscard]] int draw_next_game();
  void end_spin();
  void enter_picked_game();

  Alarm end_spin_{*this, &PlayButton::end_spin};
  Alarm enter_{*this, &PlayButton::enter_picked_game};
};

// Leaves time to see the pick, and then turns the screen black.
class Fade final : public Fixture {
 public:
  Fade();

 private:
  void created() override;
  void step() override;

  bool oscurecer = false;
  Alarm darken_{*this, [this] { oscurecer = true; }};
};

}  // namespace kandoria
