/*
 * Turns a bow at a steady rate and shoots with the charge gathered while the button is held. That
 * charge decides whether the bow counts as drawn, whether its bar shows, and how hard the arrow is
 * pushed. The bow's angle and the direction of the shot are kept apart, since a kRight bow shoots
 * at 180 degrees to its own angle.
 */
#include "games/11_arqueros/archer.h"

#include <cmath>

#include "assets/11_arqueros.h"
#include "games/11_arqueros/arrow.h"
#include "games/11_arqueros/dead_archer.h"
#include "games/kit/bar.h"

namespace kandoria::arqueros {
namespace {

constexpr int kStartDelay = 5;
constexpr int kSlackCharge = 10;  // up to here the bow is not drawn, and shoots nothing
constexpr double kDrawStep = 0.4;
constexpr double kLastBowFrame = 3;
constexpr double kArmReach = 4;
constexpr Vec2 kBarOffset{-50, -100};

struct Side {
  Angle turn;
  Angle aim;  // from the bow's angle
  const Sprite* arm;
  const Sprite* bow;
};
constexpr Side kLeft{-4_deg, 0_deg, &bzotrasero, &arco1};
constexpr Side kRight{4_deg, 180_deg, &bzotrasero2, &arco2};

struct ArcherSlot {
  TypeName type;
  Side side;
  Angle first_angle;
  Vec2 bow;  // from the archer's position
};

constexpr PerSlot<ArcherSlot> kArchers{{
    {"obj_arquero1", kLeft, 0_deg, {-16, 0}},
    {"obj_arquero2", kRight, 90_deg, {12, 0}},
    {"obj_arquero3", kRight, 180_deg, {12, 0}},
    {"obj_arquero4", kLeft, 270_deg, {-20, 0}},
    {"obj_arquero5", kLeft, 270_deg, {-20, 0}},
    {"obj_arquero6", kRight, 180_deg, {12, 0}},
}};

}  // namespace

Archer::Archer(Slot slot)
    : Contender(kArchers[slot].type, slot, kStartDelay), rotacionarco(kArchers[slot].first_angle) {}

// The second slot's bow starts at 90 degrees, so its first aim is 90 + 180 = 270.
Angle Archer::aim() const { return rotacionarco + kArchers[slot()].side.aim; }

Angle Archer::turn() const { return kArchers[slot()].side.turn; }

bool Archer::drawn() const { return fuerza > kSlackCharge; }

void Archer::created() {
  Contender::created();
  sprite = &slot().sprite(kArcherSprites);
  animation_speed = 0.2;
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box({-25, -54, 25, kSoles})});
}

void Archer::held() {
  if (!state().juego) return;
  // After five frames the charge is 10 and still slack. The sixth makes it 12, and the bow starts
  // to draw and creaks.
  if (fuerza < kFullCharge) fuerza += kChargeStep;
  if (cambiarsubim >= kLastBowFrame || !drawn()) return;
  if (puedesonararco) play(snd_estirar);
  puedesonararco = false;
  // Eight steps lead to 3.2, where the check above stops them, and draw rounds that to frame 3.
  cambiarsubim += kDrawStep;
}

void Archer::released() {
  if (state().juego) {
    if (drawn()) shoot();
    puedesonararco = true;
  }
  // This comes after the shot, which still needs the charge, and also runs while juego is false,
  // so that no old charge is left over.
  fuerza = 0;
}

void Archer::shoot() {
  cambiarsubim = 0;
  auto& arrow = create<Arrow>(position + polar(kReach, aim()), slot());
  arrow.angle = rotacionarco;
  // A full charge gives about 0.97, which moves the arrow's mass of 0.044 at about 22 a frame.
  arrow.body().apply_impulse(polar(fuerza * kImpulsePerCharge, aim()));
}

void Archer::step() {
  rotacionarco += turn();
  if (out_of_lives()) {
    create<DeadArcher>(position, *this);
    knock_out();
  }
  win_if_last_one_standing();
}

void Archer::draw(Canvas& canvas) {
  const ArcherSlot& own = kArchers[slot()];
  const double subim = std::round(cambiarsubim);
  // The order matters: the arm goes behind the archer and the bow in front.
  canvas.sprite(*own.side.arm, position + polar(kArmReach, aim()), {.angle = rotacionarco});
  draw_self(canvas);
  canvas.sprite(*own.side.bow, position + own.bow, {.frame = subim, .angle = rotacionarco});
  if (drawn()) draw_bar(canvas, slot(), position + kBarOffset, fuerza);
}

}  // namespace kandoria::arqueros
