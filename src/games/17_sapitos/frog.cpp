/*
 * Shoots a tongue along a turning aim and takes in what it catches. pressed() creates the tongue
 * and opens the mouth; from there the insect does the work, finding the tongue, moving to the frog
 * and calling one of the swallow methods. The sprite doubles as the frog's state, so changing the
 * look also changes what the frog may do.
 */
#include "games/17_sapitos/frog.h"

#include "assets/17_sapitos.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "games/17_sapitos/insect.h"
#include "games/kit/ledger.h"

namespace kandoria::sapitos {
namespace {

constexpr int kTongueFrames = 10;
constexpr int kReloadFrames = 60;
constexpr int kStunFrames = 180;
constexpr Vec2 kShadowOffset{10, 10};
constexpr double kShadowAlpha = 0.3;

struct FrogSlot {
  TypeName type;
  TypeName tongue;
  Angle turn;
  bool shadow;
};

constexpr PerSlot<FrogSlot> kFrogs{{
    {"obj_sapito1", "obj_lengua", 5_deg, false},
    {"obj_sapito2", "obj_lengua2", -5_deg, false},
    {"obj_sapito3", "obj_lengua3", 5_deg, false},
    {"obj_sapito4", "obj_lengua4", -5_deg, false},
    {"obj_sapito5", "obj_lengua5", 5_deg, true},
    {"obj_sapito6", "obj_lengua6", -5_deg, true},
}};

}  // namespace

Tongue::Tongue(Slot slot, Angle aim) : Actor(kFrogs[slot].tongue) { angle = aim; }

void Tongue::created() {
  sprite = &spr_lengua;
  animation_speed = 1;
  depth = -1;
  play(snd_lanzarj2);
  end_.set(kTongueFrames);
}

Frog::Frog(Slot slot) : Player(kFrogs[slot].type, slot) {}

void Frog::created() {
  Player::created();
  look_normal();
  animation_speed = 0.2;
  // A random first frame keeps the frogs from moving in unison.
  frame = random().whole(0, 5);
}

// The sprite is the only record of a stun, so whatever sets another sprite ends it.
bool Frog::stunned() const { return sprite == &spr_sapo_aturdido; }

void Frog::look_normal() { sprite = &spr_jugador1j5_new_new; }

void Frog::pressed() {
  if (!state().juego || !ready()) return;
  tongue_ = create<Tongue>(position, slot(), rotacion);
  listo.start(kReloadFrames);
  sprite = &spr_jugador1j5_bocabier;
}

void Frog::step() {
  // The first frog is in every room, so it is the one to quiet the flies.
  if (slot() == Slot{1} && !state().juego) stop(snd_zumbido);
  // This closes the mouth after a miss, once the tongue is gone. The sprite is tested so that a
  // stunned look stays until recover_ runs.
  if (!tongue_ && sprite == &spr_jugador1j5_bocabier) look_normal();
}

void Frog::swallow_fly() {
  ++score();
  look_normal();
}

void Frog::swallow_rocket(const Insect& rocket) {
  // The loss has to be booked before the score is cleared, or it would be booked as zero.
  book_points_lost(*this, rocket, kNobody, score());
  score() = 0;
  sprite = &spr_sapo_aturdido;
  recover_.set(kStunFrames);
  create<SmokyExplosion>(position);
}

void Frog::draw(Canvas& canvas) {
  // The six frogs share their sprites, which repeat their poses in each colour.
  const int poses = sprite->frame_count() / kMaxPlayers;
  // If a sprite had 30 frames, each colour would have 5 poses, and the frog with index 2 would
  // show frames 10 to 14.
  const double shown = slot().index() * poses + shown_frame(*sprite, frame) % poses;
  if (kFrogs[slot()].shadow) {
    canvas.sprite(*sprite, position + kShadowOffset,
                  {.frame = shown, .tint = kBlack, .alpha = kShadowAlpha});
  }
  canvas.sprite(*sprite, position, {.frame = shown});

  // Turning here makes a shot leave along the pointer as it was last seen.
  if (state().juego) rotacion += kFrogs[slot()].turn;
  // The pointer is hidden during a reload or a stun, but the aim goes on turning.
  if (ready()) canvas.sprite(slot().sprite(kPointers), position, {.angle = rotacion});
}

}  // namespace kandoria::sapitos
