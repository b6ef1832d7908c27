/*
 * Moves a spider up and down its thread by setting the button's force against gravity. A lance
 * that touches it takes a point and makes it blink. It is step() that acts on the score, with a
 * win or a knock-out.
 */
#include "games/27_arana/spider.h"

#include "assets/27_arana.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "effects/sound_groups.h"
#include "games/27_arana/lance.h"
#include "games/kit/ledger.h"

namespace kandoria::arana {
namespace {

constexpr int kStartDelay = 5;
constexpr int kBlinkFrames = 10;
constexpr int kBurstParticles = 30;
constexpr int kLastFrame = 6;
constexpr double kAnimationSpeed = 0.1;
constexpr double kClimbForce = 20;
constexpr double kThreadTop = -5;

// The climb pulls twice as hard as gravity, so the room takes two seconds up or down.
constexpr double kMass = 0.7;
constexpr double kDrag = 0.03;

struct SpiderSlot {
  TypeName type;
  double thread_width;
};

constexpr PerSlot<SpiderSlot> kSpiders{{
    {"obj_arana", 2},
    {"obj_arana2", 2},
    {"obj_arana3", 4},
    {"obj_arana4", 2},
    {"obj_arana5", 2},
    {"obj_arana6", 4},
}};

}  // namespace

Spider::Spider(Slot slot) : Contender(kSpiders[slot].type, slot, kStartDelay) {}

void Spider::created() {
  Contender::created();
  sprite = &slot().sprite(kSpiderSprites);
  frame = random().whole(0, kLastFrame);
  animation_speed = kAnimationSpeed;
  xini = position.x;
  add_body({.shape = Shape::circle(kRadius), .mass = kMass, .drag = kDrag, .fixed_rotation = true});
  collides_with<Wall>();
  senses<Lance>().then(&Spider::hit_by);
}

void Spider::removed() {
  burst(room(), obj_particulaslentas, kBurstParticles, sprite_area(),
        {&spr_part_humo2, &slot().sprite(kColourParticles)});
  play(kHurtSounds);
}

void Spider::held() {
  // From this height up only the pull stops, so its speed can still carry it a little higher.
  if (state().juego && position.y > kHighest) body().apply_force({0, -kClimbForce});
}

void Spider::step() {
  animation_speed = state().juego ? kAnimationSpeed : 0;
  // Asked before the knock-out: if the last two run out in the same frame, the first to step is
  // removed, and the second finds itself alone and wins instead of being knocked out.
  win_if_last_one_standing();
  if (out_of_lives()) knock_out();
  // Undoes any sideways push from a contact, so that it stays under its thread.
  position.x = xini;
}

void Spider::hit_by(Lance& lance) {
  if (!state().juego) return;
  play(snd_muertej8);
  play(kHurtSounds);
  // Booked before the lance is removed, as the entry takes its age and birthplace.
  cost_a_point(*this, lance, kNobody);
  lance.remove();
  blink_.start(kBlinkFrames);
}

void Spider::draw(Canvas& canvas) {
  if (!blink_.dibujarme) return;
  canvas.line(position, {position.x, kThreadTop}, kSpiders[slot()].thread_width, slot().colour());
  draw_self(canvas);
}

}  // namespace kandoria::arana
