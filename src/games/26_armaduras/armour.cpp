#include "games/26_armaduras/armour.h"

#include "assets/26_armaduras.h"
#include "assets/effects.h"
#include "games/26_armaduras/ball.h"
#include "games/26_armaduras/wreck.h"
#include "games/kit/ledger.h"
#include "games/kit/reload_ring.h"

namespace kandoria::armaduras {
namespace {

constexpr int kStartDelay = 5;
constexpr int kRecharge = 2;
constexpr int kHurtFrames = 45;
constexpr int kStrikeFrames = 10;
constexpr double kAnimation = 0.2;
constexpr double kStrikeReach = 64;
constexpr Vec2 kMarkerOffset{8, -75};  // towards the middle, and up
// A ball struck back is made where the struck one was, and a strike box turns every ball it touches
// in every frame, so a struck ball must be clear of the box after its first frame: however deep in
// the box it was when the strike appeared, and however slowly it flies. Otherwise a second turn
// sends it on into the armour that struck it. So the box is a mere line, and the ball small.
constexpr Vec2 kStrikeSize{1, 110};
static_assert(kStrikeSize.x + 2 * Ball::kRadius < Ball::kSlowestStruckFlight);

constexpr PerSlot<TypeName> kArmours{{
    "obj_armaduraj22",
    "obj_armaduraj22_2",
    "obj_armaduraj22_3",
    "obj_armaduraj22_4",
    "obj_armaduraj22_5",
    "obj_armaduraj22_6",
}};

}  // namespace

Armour::Armour(Slot slot) : Contender(kArmours[slot], slot, kStartDelay) {}

void Armour::created() {
  Contender::created();
  stand_guard();
  animation_speed = kAnimation;
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box(*sprite->box)});
  senses<Ball>().then(&Armour::take_hit);
}

void Armour::pressed() {
  if (!state().juego || !charged()) return;
  play(snd_lanzarj2);
  sprite = &slot().sprite(kStrikingSprites);
  frame = 0;
  create<StrikeBox>(position + Vec2{kStrikeReach * slot().inward(), 0}, slot());
  puedoatacar = 0;
}

// The win comes first: of the last two to run out of lives together, the later one wins.
void Armour::step() {
  win_if_last_one_standing();
  if (out_of_lives()) {
    create<Wreck>(position).sprite = &slot().sprite(kHurtSprites);
    knock_out();
  }
  if (!charged()) puedoatacar += kRecharge;
}

void Armour::animation_ended() {
  if (sprite == &slot().sprite(kStrikingSprites)) stand_guard();
}

void Armour::take_hit(const Ball& ball) {
  sprite = &slot().sprite(kHurtSprites);
  cost_a_point(*this, ball, ball.striker());
  recover_.set(kHurtFrames);
}

void Armour::stand_guard() { sprite = &slot().sprite(kWaitingSprites); }

void Armour::draw(Canvas& canvas) {
  draw_self(canvas);
  if (sprite == &slot().sprite(kHurtSprites)) return;
  draw_reload_or_marker(canvas, slot(), position + scaled(kMarkerOffset, {slot().inward(), 1}),
                        charged(), static_cast<double>(puedoatacar) * kFullRing / kFullCharge);
}

StrikeBox::StrikeBox(Slot striker) : Zone("obj_destructor_bala", kStrikeSize), striker_(striker) {}

void StrikeBox::created() {
  Zone::created();
  expiry_.set(kStrikeFrames);
}

}  // namespace kandoria::armaduras
