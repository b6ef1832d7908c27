#pragma once

#include "games/kit/cool_down.h"
#include "games/kit/player.h"

namespace kandoria::sapitos {

class Insect;

// Stays where its frog shot it, for a moment. The insects notice it, not it them.
class Tongue final : public Actor {
 public:
  Tongue(Slot slot, Angle aim);

  bool pegada = false;  // it has caught its one insect

 private:
  void created() override;

  Alarm end_{*this, &Instance::remove};
};

// Sits still while its aim goes round. A press shoots its tongue that way.
class Frog final : public Player {
 public:
  explicit Frog(Slot slot);

  [[nodiscard]] Angle aim() const { return rotacion; }
  [[nodiscard]] bool ready() const { return listo.ready() && !stunned(); }
  [[nodiscard]] bool stunned() const;
  [[nodiscard]] Tongue* tongue() const { return tongue_.get(); }

  void swallow_fly();
  void swallow_rocket(const Insect& rocket);

 private:
  void created() override;
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void look_normal();

  Angle rotacion;
  Ref<Tongue> tongue_;

  CoolDown listo{*this};  // from one shot to the next
  Alarm recover_{*this, &Frog::look_normal};
};

}  // namespace kandoria::sapitos
