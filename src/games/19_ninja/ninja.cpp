/*
 * Turns each press into damage for the board of the same slot, by way of the contest record that
 * the room shares; the ninja never touches the board itself. A press counts only while
 * contest_runs() holds, and the board and the referee read the total in their own steps. The ninja
 * of slot 1 also starts the music for the whole room.
 */
#include "games/19_ninja/ninja.h"

#include "assets/19_ninja.h"
#include "assets/effects.h"
#include "games/19_ninja/contest.h"

namespace kandoria::ninja {
namespace {

// A board breaks at 70, so it takes 140 presses that count.
constexpr double kPunchDamage = 0.5;
constexpr double kRestingFrame = 0;
constexpr double kPunchingFrame = 1;
constexpr int kMusicDelay = 5;  // the start of a room stops any music

struct NinjaSlot {
  TypeName type;
  const Sound* punch;
  Vec2 marker;
};

constexpr PerSlot<NinjaSlot> kNinjas{{
    {"obj_ninja1_39", &snd_punch39_1, {-20, -120}},
    {"obj_ninja2_39", &snd_punch39_2, {-20, -110}},
    {"obj_ninja3_39", &snd_punch39_1, {-20, -120}},
    {"obj_ninja4_39", &snd_punch39_2, {-20, -130}},
    {"obj_ninja5_39", &snd_punch39_1, {-20, -120}},
    {"obj_ninja6_39", &snd_punch39_2, {-20, -120}},
}};

}  // namespace

Ninja::Ninja(Slot slot) : Player(kNinjas[slot].type, slot) {}

void Ninja::created() {
  Player::created();
  sprite = &slot().sprite(kNinjaSprites);
  if (slot() == Slot{1}) music_.set(kMusicDelay);
}

void Ninja::start_music() { loop(snd_africa); }

bool Ninja::contest_runs() const {
  const auto* referee = room().oldest<Referee>();
  // Without a referee in the room no punch counts, since nobody could name the winner.
  return state().juego && room().shared<Contest>().juego39 && referee && !referee->decided();
}

void Ninja::pressed() {
  if (!contest_runs()) return;
  frame = kPunchingFrame;
  room().shared<Contest>().dano_39[slot()] += kPunchDamage;
  play(*kNinjas[slot()].punch);
}

void Ninja::released() {
  // Once juego is false, letting go leaves the punching frame in place.
  if (state().juego) frame = kRestingFrame;
}

void Ninja::draw(Canvas& canvas) {
  draw_self(canvas);
  canvas.sprite(slot().sprite(kMarkers), position + kNinjas[slot()].marker);
}

}  // namespace kandoria::ninja
