#pragma once

#include "games/23_rana/swamp.h"
#include "games/kit/player.h"

namespace kandoria::rana {

// Turns with its log, crouches while its button is held and jumps when it is let go. If it comes
// down in the water or touches another frog, it starts again.
class Frog final : public Player {
 public:
  Frog(Slot slot, Angle facing);

  [[nodiscard]] bool in_flight() const { return lanzada; }

 private:
  void created() override;
  void removed() override;
  void held() override;
  void released() override;
  void step() override;
  void animation_ended() override;
  void draw(Canvas& canvas) override;

  void jump();
  void fly();
  void come_to_rest();
  void meet_another_frog();
  void splash(int drops, Vec2 centre) const;

  Angle start_facing_;
  double xinicial = 0;
  double yinicial = 0;
  double fuerza = 0;         // how deep it crouches, from 0 to 0.3
  bool quieta = false;       // it must not turn
  bool lanzada = false;      // it is in flight
  bool flotar = true;        // it was on a log when it was last at rest
  bool sonartronco = true;   // the next landing is heard
  bool primertronco = true;  // it has not left its start log yet
  bool lleguealameta = false;
  bool muerteagua = true;  // its removal would be a drowning
  Ref<Log> mascerca;       // the nearest log when it was last at rest
  Ref<Log> underfoot_;     // the log that does not push it, until it has jumped clear
  Ref<Log> against_;       // a log that it touched in the last frame
};

// The parent of the six frogs' types: a contact with it is a contact with any of them.
using obj_colisionador_rana = Frog;

}  // namespace kandoria::rana
