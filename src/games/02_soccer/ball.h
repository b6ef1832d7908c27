#pragma once

#include "state/actor.h"

namespace kandoria::soccer {

class Footballer;

// Wears the colour of whoever touched it last, and scores for them in either goal.
class Ball final : public Actor {
 public:
  static constexpr double kRadius = 19;

  Ball() : Actor("obj_pelota") {}

  [[nodiscard]] bool in_play() const { return frame != 0; }
  [[nodiscard]] bool scored() const { return gol; }

 private:
  void created() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void rise_or_fall();
  void sound_landing();
  void sound_bounce(bool& armed);
  template <class Solid>
  [[nodiscard]] bool clear_of_nearest() const;
  void kicked_by(const Footballer& kicker);
  void score_goal();
  void kick_off();

  int quienpateo = 0;  // the last kicker's slot number, 0 until there is one
  bool gol = false;
  bool vaasonar = false;   // it is in the air, and its landing will sound
  bool sonar = true;       // a bounce on a wall may sound
  bool sonarboton = true;  // and one on a button
  double xini = 0;
  double yini = 0;

  Alarm kick_off_{*this, &Ball::kick_off};
};

}  // namespace kandoria::soccer
