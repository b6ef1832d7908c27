#pragma once

#include "games/kit/contender.h"

namespace kandoria::box {

// Stands while his aim turns, and walks along it while his button is held. Two that touch lock into
// a clinch, where each press is a punch; the loser is stunned and loses a point.
class Boxer final : public Contender {
 public:
  static constexpr double kRadius = 32;
  static constexpr int kFullHealth = 100;

  explicit Boxer(Slot slot);

  [[nodiscard]] Angle aim() const { return rotacion; }
  [[nodiscard]] int health() const { return vida; }
  [[nodiscard]] bool in_clinch() const { return pegado; }
  [[nodiscard]] bool stunned() const { return aturdido; }
  [[nodiscard]] bool free() const { return !pegado && !aturdido; }

 private:
  enum class Gait { kSpinning, kWalking, kStanding };
  static constexpr int kHitPose = 3;  // of the punch sprite; the frames before it are punches

  void created() override;
  void held() override;
  void pressed() override;
  void released() override;
  void step() override;
  void end_step() override;
  void draw(Canvas& canvas) override;

  void move();
  void footstep();
  void go_down();
  void draw_health(Canvas& canvas) const;

  // The clinch, in clinch.cpp. The lower slot of the two forms it and ends it.
  void touch(Boxer& other);
  void clinch_with(Boxer& partner);
  void check_clinch();
  void lose_to(Boxer& winner);
  void recover();

  int vida = kFullHealth;
  Angle rotacion;
  Gait avanzando = Gait::kSpinning;
  bool pegado = false;
  bool aturdido = false;
  Ref<Boxer> enemigo;
  Joint unidos;

  Alarm stun_end_{*this, &Boxer::recover};
  Alarm footstep_{*this, &Boxer::footstep};
};

// Things further down the screen are nearer, and are drawn in front.
inline int depth_at(Vec2 position) {
  constexpr double kUnitsPerDepth = 8;
  return -static_cast<int>(position.y / kUnitsPerDepth);
}

}  // namespace kandoria::box
