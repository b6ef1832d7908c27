/*
 * Runs a warrior's cycle of swinging, charging, throwing and waiting. Holding the button raises
 * fuerza and stops the turn; letting go creates the mace and clears listo. The step sets listo
 * again once thrown_ no longer refers to a mace, so a warrior has at most one in flight. Drawing
 * also moves the swing on, and three alarms change the face independently of all this.
 */
#include "games/10_warriors/warrior.h"

#include "assets/10_warriors.h"
#include "assets/effects.h"
#include "games/10_warriors/dead_warrior.h"
#include "games/kit/bar.h"
#include "games/kit/ledger.h"

namespace kandoria::warriors {
namespace {

constexpr int kStartDelay = 10;
constexpr int kBlinkFrames = 5;

// The frames of its sprite, and how long they last.
constexpr double kWatching = 0;
constexpr double kShouting = 1;
constexpr double kEyesShut = 2;
constexpr int kFirstExpressionFrames = 30;
constexpr int kEyesShutFrames = 10;

int expression_frames(Random& random) { return random.rounded(120, 240); }
int eyes_open_frames(Random& random) { return random.rounded(90, 180); }

struct WarriorSlot {
  TypeName type;
  Angle swing;
  const Sprite* mace;
  Vec2 bar;  // from the warrior's position
};

constexpr PerSlot<WarriorSlot> kWarriors{{
    {"obj_2p1j2", 6_deg, &spr_maza2, {-74, -120}},
    {"obj_2p2j2", -6_deg, &spr_maza2, {-24, -130}},
    {"obj_2p3j2", -6_deg, &spr_maza3, {-24, -120}},
    {"obj_2p4j2", 6_deg, &spr_maza4, {-74, -120}},
    {"obj_2p5j2", 6_deg, &spr_maza5, {-74, -120}},
    {"obj_2p6j2", -6_deg, &spr_maza6, {-24, -120}},
}};

}  // namespace

Warrior::Warrior(Slot slot) : Contender(kWarriors[slot].type, slot, kStartDelay) {}

Angle Warrior::swing() const { return kWarriors[slot()].swing; }

void Warrior::created() {
  Contender::created();
  sprite = &slot().sprite(kWarriorSprites);
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box({-28, -58, 28, kSoles})});
  expression_.set(kFirstExpressionFrames);
  shut_eyes_.set(eyes_open_frames(random()));
}

void Warrior::held() {
  if (!state().juego || !listo || fuerza >= kFullCharge) return;
  // At 5 a frame the charge goes from 0 to 100 in 20 frames, then waits there until the button is
  // let go.
  fuerza += kChargeStep;
  rotar = false;
}

void Warrior::released() {
  if (!state().juego || !listo) return;
  thrown_ = create<Mace>(position + polar(kReach, rotacion), *this);
  // The mace copies the charge in its constructor, so the reset must come after the throw.
  fuerza = 0;
  rotar = true;
  listo = false;
}

void Warrior::step() {
  // Testing for equality is enough, since the charge rises in fives and meets 100 exactly.
  subim = fuerza == kFullCharge ? 1 : 0;
  if (out_of_lives()) {
    create<DeadWarrior>(position, *this);
    knock_out();
  }
  win_if_last_one_standing();
  if (!thrown_) listo = true;
}

void Warrior::lose_a_point(const Mace& mace) {
  // The slot passed on is that of the mace, which is the warrior's own when its own mace hits it.
  cost_a_point(*this, mace, mace.slot());
  play(snd_enelblancoj2);
  blink_.start(kBlinkFrames);
}

void Warrior::change_expression() {
  // This can fall within a blink, and then opens the eyes early.
  frame = random().one_in(4) ? kShouting : kWatching;
  expression_.set(expression_frames(random()));
}

void Warrior::shut_eyes() {
  frame = kEyesShut;
  // The next blink is at least 90 frames away and the eyes open after 10, so two blinks never
  // overlap.
  shut_eyes_.set(eyes_open_frames(random()));
  open_eyes_.set(kEyesShutFrames);
}

void Warrior::open_eyes() { frame = random().pick({kWatching, kShouting}); }

void Warrior::draw(Canvas& canvas) {
  const WarriorSlot& own = kWarriors[slot()];
  // The blink hides only the figure: its bar and its mace stay in sight.
  if (blink_.dibujarme) draw_self(canvas);
  draw_bar(canvas, slot(), position + own.bar, fuerza);
  if (listo) canvas.sprite(*own.mace, position, {.frame = subim, .angle = rotacion});
  // The aim keeps turning while the mace is away, because the throw has set rotar again.
  if (state().juego && rotar) rotacion += own.swing;
}

}  // namespace kandoria::warriors
