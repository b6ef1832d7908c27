/*
 * Drives the app without a screen: each step lets the pilots set their keys, then runs one engine
 * frame. Pilots belong to one visit to a room, so they are seated anew whenever the engine's visit
 * count changes. Call run_to_menu before play; pilots may be chosen before or after entering a
 * game.
 */
#include "playtest/session.h"

#include <algorithm>
#include <stdexcept>

#include "match_frame/room_table.h"
#include "match_frame/settings.h"
#include "rooms/catalogue.h"
#include "runtime/storage.h"

namespace kandoria::playtest {
namespace {

std::unique_ptr<Storage> storage_with_consent() {
  auto storage = std::make_unique<MemoryStorage>();
  kConsentFile.write(*storage, {{"aceptada", 1}});
  return storage;
}

std::unique_ptr<Pilot> make_blind_pilot(const Pilot::Seat& seat) {
  return std::make_unique<BlindPilot>(seat);
}

PilotFactory pilot_of_room(const Room& room, PilotKind kind) {
  // The index counts from 0 but pilots are registered from 1, so index 17 gets the pilot of game
  // 18. A room of no game yields null, which leaves the seats empty.
  for (int index = 0; index < SharedState::cantidadjuegos; ++index) {
    if (!room.name().starts_with(game_room(index, kMinPlayers))) continue;
    return kind == PilotKind::kBlind ? make_blind_pilot : pilot_factory(index + 1);
  }
  return nullptr;
}

}  // namespace

// The engine keeps using the recorder and the storage, so both members must be declared before it.
// The pilots' seeds come from a separate generator with the inverted seed.
Session::Session(const SessionOptions& options)
    : recorder_(options.platform, options.language),
      own_storage_(options.storage != nullptr ? nullptr : storage_with_consent()),
      engine_(all_rooms(), recorder_.host(own_storage_ ? *own_storage_ : *options.storage),
              options.seed),
      pilot_seeds_(~options.seed) {}

void Session::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    operate_pilots();
    engine_.run_frame();
    menu_reached_ = menu_reached_ || room().name() == room_menu;
  }
}

void Session::run_to_menu() {
  constexpr int kStartUpFrames = 4;
  for (int i = 0; i < kStartUpFrames && !menu_reached_; ++i) step();
  if (!menu_reached_) throw std::logic_error("start-up stopped in " + room().name());
}

void Session::play(int game_number, int players) {
  state().jugadores = players;
  state().juegoazar = game_number - 1;
  state().puntajeparcial = {};
  enter_game(engine_, state().juegoazar);
  engine_.change_room();
}

void Session::set_pilots(std::span<const Slot> slots, PilotKind kind, Temper temper) {
  pilot_kind_ = kind;
  temper_ = temper;
  for (const Slot slot : kSlots) piloted_[slot] = std::ranges::find(slots, slot) != slots.end();
  seat_pilots();
}

void Session::seat_pilots() {
  pilots_visit_ = engine_.visits();
  const PilotFactory make = pilot_of_room(room(), pilot_kind_);
  for (const Slot slot : kSlots) {
    // Without this, a key held by the outgoing pilot would stay down in the next room or after its
    // slot is given up.
    if (pilots_[slot]) input().key_up(slot.key());
    const bool seated = piloted_[slot] && slot.number <= state().jugadores;
    pilots_[slot] = seated && make ? make({room(), slot, pilot_seeds_.bits(), temper_}) : nullptr;
  }
}

void Session::operate_pilots() {
  // Must come before any pilot operates, since each holds a reference to the room it was made for.
  if (pilots_visit_ != engine_.visits()) seat_pilots();
  for (const Slot slot : kSlots) {
    if (!pilots_[slot]) continue;
    if (pilots_[slot]->operate()) {
      input().key_down(slot.key());
    } else {
      input().key_up(slot.key());
    }
  }
}

}  // namespace kandoria::playtest
