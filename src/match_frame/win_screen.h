#pragma once

#include "state/actor.h"

namespace kandoria {

// Ends a match: freezes the game, counts the win, celebrates it, and offers restart, home and next.
class WinScreen final : public Actor {
 public:
  explicit WinScreen(Slot winner) : Actor("obj_win"), winner_(winner) {}

 private:
  void created() override;
  void step() override;

  void build();
  void repeat_confetti();
  void advertise();
  void cheer();

  Slot winner_;
  bool counted_ = false;
  bool confetti = true;  // the showers go on

  Alarm advertisement_{*this, &WinScreen::advertise};
  Alarm next_shower_{*this, &WinScreen::repeat_confetti};
  Alarm last_shower_{*this, [this] { confetti = false; }};
  Alarm cheer_{*this, &WinScreen::cheer};
};

}  // namespace kandoria
