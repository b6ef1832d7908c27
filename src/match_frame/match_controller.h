#pragma once

#include <string>

#include "state/actor.h"

namespace kandoria {

// Lives for the whole run. It starts the app, resets every room, declares the winner, answers the
// back key and the test keys, and keeps the settings file.
class MatchController final : public Actor {
 public:
  MatchController() : Actor("obj_madre") { persistent = true; }

 private:
  void created() override;
  void room_started() override;
  void room_ended() override;
  void app_suspended() override;
  void key_pressed(Key key) override;
  void step() override;

  void check_for_winner();
  void go_back();
  void answer_test_key(char letter);

  std::string idioma;  // the device's language code
};

}  // namespace kandoria
