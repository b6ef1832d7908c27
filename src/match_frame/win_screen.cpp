/*
 * Ends a match in two stages. Creation stops play, silences the match sounds, starts the alarms
 * for the advertisement, cheer and confetti, and builds the backdrop, banner, buttons and first
 * badges. The first step then adds the remaining badges and counts the win. From there the buttons
 * lead on: restart and next clear puntajeparcial before changing room, and home goes to the menu.
 */
#include "match_frame/win_screen.h"

#include <string>

#include "assets/match_frame.h"
#include "effects/confetti.h"
#include "match_frame/advertising.h"
#include "match_frame/long_sounds.h"
#include "match_frame/push_button.h"
#include "match_frame/room_table.h"

namespace kandoria {
namespace {

constexpr int kAdvertisementDelay = 45;
constexpr int kCheerDelay = 60;
constexpr int kConfettiUnit = kFramesPerSecond / 30;
constexpr int kShowerInterval = 6 * kConfettiUnit;
constexpr int kShowersLast = 30 * kConfettiUnit;
constexpr int kFirstShower = 16;
constexpr int kLaterShower = 4;

// The dark backdrop, then the win screen's own rays, then everything else.
constexpr int kBackdropDepth = layer::kWinScreen + 1;
constexpr int kFrontDepth = layer::kWinScreen - 1;

class Panel : public Actor {
 public:
  Panel(TypeName type, const Sprite& picture, int shown_frame = 0) : Actor(type) {
    sprite = &picture;
    frame = shown_frame;
    depth = kFrontDepth;
  }
};

class BigBanner final : public Panel {
 public:
  explicit BigBanner(Slot winner) : Panel("obj_win_grande", spr_win_grande, winner.index()) {}

 private:
  // Stays hidden until its one-tick alarm fires.
  void created() override {
    visible = false;
    show_.set(1);
  }

  Alarm show_{*this, [this] { visible = true; }};
};

struct BadgeSlot {
  TypeName type;
  Vec2 place;
};

constexpr PerSlot<BadgeSlot> kBadges{{
    {"obj_resultado_red", {160, 576}},
    {"obj_resultado_blue", {1120, 576}},
    {"obj_resultado_gree", {1120, 144}},
    {"obj_resultado_yell", {160, 144}},
    {"obj_resultado_ora", {160, 360}},
    {"obj_resultado_pur", {1120, 360}},
}};

// Shows a player's win total.
class Badge final : public Panel {
 public:
  // The slot picks both the type name and the picture's frame, so kBadges must stay in slot order.
  explicit Badge(Slot slot) : Panel(kBadges[slot].type, spr_resultado, slot.index()), slot_(slot) {}

 private:
  void draw(Canvas& canvas) override {
    draw_self(canvas);
    // Reads the total at each draw, so a win counted after the badge was created still shows.
    canvas.text(font0, std::to_string(state().puntaje[slot_]), position);
  }

  Slot slot_;
};

class RestartButton final : public PushButton {
 public:
  RestartButton() : PushButton("obj_restart", spr_restart) {}

 private:
  void act() override {
    state().puntajeparcial = {};
    engine().restart_room();
  }
};

class HomeButton final : public PushButton {
 public:
  HomeButton() : PushButton("obj_home", spr_home) {}

 private:
  void act() override { engine().go_to(room_menu); }
};

class NextButton final : public PushButton {
 public:
  NextButton() : PushButton("obj_siguiente", spr_siguiente) {}

 private:
  void act() override {
    state().puntajeparcial = {};
    // Moves on in index order, not through the shuffled list, and wraps from the last game to 0.
    state().juegoazar = (state().juegoazar + 1) % SharedState::cantidadjuegos;
    enter_game(engine(), state().juegoazar);
  }
};

void place_badges(Room& room, std::span<const Slot> slots) {
  for (const Slot slot : slots) room.create<Badge>(kBadges[slot].place, slot);
}

}  // namespace

void WinScreen::created() {
  sprite = &spr_win;
  frame = winner_.index();
  depth = layer::kWinScreen;
  state().juego = false;

  advertisement_.set(kAdvertisementDelay);
  play(snd_tantan);
  // The cheer is scheduled only if sound is on at this moment.
  if (state().sonido) cheer_.set(kCheerDelay);
  for (const Sound* sound : kMatchSounds) stop(*sound);

  shower_confetti(room(), kFirstShower);
  next_shower_.set(kShowerInterval);
  last_shower_.set(kShowersLast);

  build();
  // Releases the keys of all slots, whether or not they are in play.
  for (const Slot slot : kSlots) input().release(slot.key());
  room().view_enabled = false;
}

void WinScreen::build() {
  auto& backdrop = create<Panel>(position, "obj_fondo_alpha", spr_fondo_alpha);
  backdrop.scale = {200, 90};
  backdrop.alpha = 0.7;
  // Replaces the front depth that Panel's constructor set. The buttons below are not Panels, so
  // each is given its depth here.
  backdrop.depth = kBackdropDepth;

  create<BigBanner>({640, 192}, winner_);
  create<Panel>({640, 384}, "obj_winner_chico", spr_winner_chico, winner_.index());
  create<RestartButton>({448, 576}).depth = kFrontDepth;
  create<HomeButton>({640, 576}).depth = kFrontDepth;
  create<NextButton>({832, 576}).depth = kFrontDepth;
  // Places the badges of the first kMinPlayers slots, which every match has; step() places the
  // rest.
  place_badges(room(), slots_in_play(kMinPlayers));
}

void WinScreen::step() {
  // exchange() returns the old value, so only the first step gets past this line and the win is
  // counted once.
  if (std::exchange(counted_, true)) return;
  // Skips the badges that build() placed: with five players three are added, with two the span is
  // empty.
  place_badges(room(), slots_in_play(state().jugadores).subspan(kMinPlayers));
  ++state().puntaje[winner_];
}

// The flag is tested after the shower, so one that is already due still falls once confetti is
// false, and then the chain ends.
void WinScreen::repeat_confetti() {
  shower_confetti(room(), kLaterShower);
  if (confetti) next_shower_.set(kShowerInterval);
}

void WinScreen::advertise() { offer_advertisement(engine().host()); }

void WinScreen::cheer() { play(snd_youwin); }

}  // namespace kandoria
