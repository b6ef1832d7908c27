/*
 * Confetti comes in two forms: particles burst from a system that the persistent controller renews
 * for each room, and separate instances that fall in two waves. Each falling piece draws itself
 * through the on-screen pass only, and fades out by its own countdown.
 */
#include "effects/confetti.h"

#include "assets/effects.h"

namespace kandoria {
namespace {

constexpr ParticleType partTypeConfetti{
    .sprite = &spr_confeti,
    .size = {0.4, 1},
    .direction = {0, 360},
    .direction_wiggle = 30,
    .speed = {7, 8},
    .acceleration = -0.3,
    .gravity = {0, 0.5},
    .orientation = {0, 360},
    .orientation_wiggle = 45,
    .life = {100, 360},
};

}  // namespace

void ConfettiController::room_started() {
  particles = create<ParticleSystem>({}, layer::kConfetti);
}

void shower_confetti(Room& room, int count) {
  // Needs a ConfettiController whose `room_started()` has already run in this room.
  ParticleSystem& particles = *room.oldest<ConfettiController>()->particles;
  // A `count` of 10 therefore makes 70 pieces.
  for (const double x : {0, 200, 400, 600, 800, 1000, 1200}) {
    particles.burst(partTypeConfetti, {x, -80}, count);
  }
}

void FallingConfetti::created() {
  scatter(20, -40, 200);
  second_wave_.set(15);
}

void FallingConfetti::scatter(int count, double top, double bottom) {
  for (int i = 0; i < count; ++i) {
    create<ConfettiPiece>(random().point_in({kScreen.left, top, kScreen.right, bottom}));
  }
}

void ConfettiPiece::created() {
  constexpr std::array kScales{1.3, 1.0, 0.3, 0.5, 0.8};
  sprite = &spr_confeti;
  depth = layer::kConfetti;
  scale = {random().pick(kScales), random().pick(kScales)};
  velocity.x = random().pick({-0.5, 0.3, 1.0});
  frame = random().real(0, 11);
  rotar = random().pick({10_deg, 4_deg, 8_deg, 5_deg, 2_deg, 1_deg});
  vel_fall = random().pick({25, 10, 8, 6, 16});
  desaparecer = random().pick({30, 50, 60});
}

void ConfettiPiece::step() {
  angle += rotar;
  // Set anew in every step, so the piece falls at a constant speed.
  velocity.y = vel_fall;
  // A countdown of 30 starts the fade on the 30th step, and the fade itself takes about 34 more.
  if (--desaparecer <= 0) fade_out(0.03);
}

}  // namespace kandoria
