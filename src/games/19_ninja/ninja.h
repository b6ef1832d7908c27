#pragma once

#include "games/kit/player.h"

namespace kandoria::ninja {

// Punches its board once for every press.
class Ninja final : public Player {
 public:
  explicit Ninja(Slot slot);

 private:
  void created() override;
  void pressed() override;
  void released() override;
  void draw(Canvas& canvas) override;

  [[nodiscard]] bool contest_runs() const;
  void start_music();

  Alarm music_{*this, &Ninja::start_music};
};

}  // namespace kandoria::ninja
