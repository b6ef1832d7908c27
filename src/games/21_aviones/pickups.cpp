/*
 * Keeps the sky stocked and carries out the ring burst. Each step the Controller offers a fresh
 * random spot for each kind of pickup. An ammunition box is passive here, as Plane senses it, arms
 * itself and removes it. A ring burst instead reacts to the plane's touch itself: it may let off
 * smoke, then fires its ring and sounds the shot.
 */
#include "games/21_aviones/pickups.h"

#include "assets/21_aviones.h"
#include "games/21_aviones/bullets.h"
#include "games/21_aviones/plane.h"

namespace kandoria::aviones {
namespace {

constexpr Ring kRing{.rounds = 2, .distancia = 150, .impulse = RingBullet::kImpulse};
constexpr Rect kBoxArea{100, 100, 1180, 480};
constexpr Rect kRingArea{100, 100, 1180, 620};
constexpr double kClearance = 44;
constexpr double kBoxSide = 48;
constexpr double kBoxTurn = -2;  // body rotation a frame: it turns counterclockwise
constexpr double kRingTurn = 1;
constexpr int kMostBoxes = 2;
constexpr int kSmokePuffs = 20;

// Drifts off and shrinks away.
class Smoke final : public Actor {
 public:
  Smoke() : Actor("obj_wr_humo") {}

 private:
  static constexpr Range kScale{0.01, 0.15};
  static constexpr double kShrink = 0.005;
  static constexpr double kSpeed = 3;

  void created() override {
    sprite = &spr_wr_humo;
    depth = layer::kEffects;
    // The heading is drawn apart from the picture's rotation, so a puff's tilt says nothing about
    // where it drifts.
    angulo = random().angle();
    angle = random().angle();
    set_scale(random().real(kScale));
  }

  void step() override {
    set_scale(scale.x - kShrink);
    // Tested after the shrinking, so that a puff goes before it can move on at zero or negative
    // scale. The starting scale sets its life: 0.15 / 0.005 is about 30 steps, 0.01 about two.
    if (at_most(scale.x, 0)) {
      remove();
    } else {
      position += polar(kSpeed, angulo);
    }
  }

  Angle angulo;
};

}  // namespace

AmmunitionBox::AmmunitionBox()
    : TurningPickup("obj_munij11", spr_munij11, Shape::box(kBoxSide, kBoxSide), kBoxTurn) {
  animation_speed = 0.2;
}

RingBurstPickup::RingBurstPickup()
    : RingPickup("obj_municmulti_j11", spr_municmulti_j11, kRingTurn, kRing) {}

void RingBurstPickup::created() {
  RingPickup::created();
  collides_with<obj_colisionador_aviones>().then(&RingBurstPickup::touched_by);
}

void RingBurstPickup::touched_by(Plane& plane) {
  // A touch after the burst is spent must bring neither smoke, bullets nor sound.
  if (spent()) return;
  if (plane.slot() == Slot{2} || plane.slot() == Slot{3}) let_off_smoke();
  fire_ring<RingBullet>();
  play(snd_disparo_pistola);
}

void RingBurstPickup::let_off_smoke() const {
  const Rect area = Rect::around(position, sprite->size() * 2);
  for (int i = 0; i < kSmokePuffs; ++i) create<Smoke>(random().point_in(area));
}

Controller::Controller() : PickupSpawner("obj_controladorj21", kClearance) {}

void Controller::step() {
  top_up<AmmunitionBox>(kMostBoxes, random().point_in(kBoxArea));
  top_up<RingBurstPickup>(1, random().point_in(kRingArea));
}

}  // namespace kandoria::aviones
