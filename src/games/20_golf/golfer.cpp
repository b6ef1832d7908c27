/*
 * Charges the power while the button is held, and changes between the address and swing poses.
 * Control runs both ways: the golfer charges only when the ball nearest its tee is ready, and that
 * ball calls wind_up() during the hold, then reads power() and calls swing() when it is shot.
 * Alarms afterwards bring the power and the pose back to their start.
 */
#include "games/20_golf/golfer.h"

#include "assets/20_golf.h"
#include "games/20_golf/ball.h"
#include "games/kit/bar.h"

namespace kandoria::golf {
namespace {

constexpr int kPowerStep = 4;
constexpr int kMostPower = 184;
constexpr int kPowerOfEmptyBar = 32;
constexpr int kPowerResetDelay = 5;
constexpr int kRelaxDelay = 10;
constexpr int kLookUpFrame = 5;  // of the swing
constexpr Vec2 kBarOffset{-50, -100};
constexpr Vec2 kHeadOffset{-1, -37};

struct GolferSlot {
  TypeName type;
  const Sprite* address;  // also its idle pose
  const Sprite* swing;
  int swing_frames;
};

constexpr PerSlot<GolferSlot> kGolfers{{
    {"obj_jugador1_j42", &spr_golf1_42, &spr_2golf1_42, 20},
    {"obj_jugador2_j42", &spr_golf2_42, &spr_2golf2_42, 20},
    {"obj_jugador3_j42", &spr_golf2_42, &spr_2golf2_42, 10},
    {"obj_jugador4_j42", &spr_golf1_42, &spr_2golf1_42, 20},
    {"obj_jugador5_j42", &spr_golf1_42, &spr_2golf1_42, 20},
    {"obj_jugador6_j42", &spr_golf2_42, &spr_2golf2_42, 10},
}};

}  // namespace

Golfer::Golfer(Slot slot) : Player(kGolfers[slot].type, slot) {}

void Golfer::created() {
  Player::created();
  address();
}

void Golfer::step() {
  // Taken from the first ball found and then kept, because the controller puts replacement balls
  // there. Until it is set, the controller leaves this tee alone.
  if (inibola) return;
  if (const Ball* ball = nearest_ball(room(), slot(), tee())) inibola = ball->position;
}

void Golfer::held() {
  Ball* ball = nearest_ball(room(), slot(), tee());
  bolacerca = ball != nullptr ? Ref(*ball) : Ref<Ball>();
  if (ball == nullptr || !ball->ready()) return;

  // The power runs up and down between 16 and 184, and 168 / 4 = 42 frames take it from one end to
  // the other. Both ends are hit exactly, so it never overshoots.
  fuerza += aumentar ? kPowerStep : -kPowerStep;
  if (fuerza >= kMostPower) aumentar = false;
  if (fuerza <= kLeastPower) aumentar = true;
}

void Golfer::released() {
  // The power outlives the release by a few frames, so that the ball can still read it in shoot(),
  // whichever of the two acts first.
  reset_power_.set(kPowerResetDelay);
  relax_.set(kRelaxDelay);
}

void Golfer::address() {
  sprite = kGolfers[slot()].address;
  frame = 0;
}

// The frame runs on from wherever the backswing had got to.
void Golfer::swing() {
  sprite = kGolfers[slot()].swing;
  animation_speed = 1;
  end_swing_.set(kGolfers[slot()].swing_frames);
}

// The sprite is the only record of a swing, so address() also ends it.
bool Golfer::swinging() const { return sprite == kGolfers[slot()].swing; }

void Golfer::end_swing() {
  animation_speed = 0;
  address();
}

void Golfer::relax() {
  // A ball still at rest by now was not shot, so the backswing is undone. After a real shot,
  // end_swing_ restores the pose instead.
  if (bolacerca && bolacerca->speed() == 0) address();
}

void Golfer::animation_ended() {
  // Holds the last picture, so a long backswing stays at its top instead of starting over.
  animation_speed = 0;
  frame = sprite->frame_count() - 1;
}

void Golfer::draw(Canvas& canvas) {
  const Vec2 facing{slot().inward(), 1};
  canvas.sprite(slot().sprite(kOutfits), position, {.scale = facing});
  draw_self(canvas);
  draw_bar(canvas, slot(), position + kBarOffset, fuerza - kPowerOfEmptyBar);
  const double pesta = swinging() && frame >= kLookUpFrame ? 1 : 0;
  canvas.sprite(slot().sprite(kHeads), position + kHeadOffset, {.frame = pesta, .scale = facing});
}

}  // namespace kandoria::golf
