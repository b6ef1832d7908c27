/*
 * Carries sound, player count, win totals and the start counter between SharedState and the
 * settings file, where each is stored as a real.
 */
#include "match_frame/settings.h"

#include <string>

namespace kandoria {
namespace {

// Up to here a stored real holds every whole number.
constexpr double kLargestWhole = 0x1p53;

std::string wins_key(Slot slot) { return "jugador" + std::to_string(slot.number); }

}  // namespace

void read_settings(const Storage& storage, SharedState& state) {
  // Takes a stored value only if it is present, in range and whole: a player count of 2.5 falls
  // back to kMaxPlayers. NaN fails the comparisons too.
  const auto whole = [&](const std::string& key, double least, double most, std::int64_t fallback) {
    const std::optional<double> value = kSettingsFile.read(storage, key);
    const bool meaningful =
        value && *value >= least && *value <= most && *value == std::floor(*value);
    return meaningful ? static_cast<std::int64_t>(*value) : fallback;
  };
  state.sonido = whole("sonido", 0, 1, 1) == 1;
  state.jugadores = static_cast<int>(whole("jugadores", kMinPlayers, kMaxPlayers, kMaxPlayers));
  for (const Slot slot : kSlots) state.puntaje[slot] = whole(wins_key(slot), 0, kLargestWhole, 0);
  state.pedirestrellas = whole("estrellas", -kLargestWhole, kLargestWhole, 0);
}

void write_settings(Storage& storage, const SharedState& state, StartCounter counter) {
  std::vector<IniSection::Entry> entries;
  // Booleans go in as 1 or 0, which is what reading sonido back tests for.
  const auto add = [&](const std::string& key, auto value) {
    entries.push_back({key, static_cast<double>(value)});
  };
  add("sonido", state.sonido);
  add("jugadores", state.jugadores);
  for (const Slot slot : kSlots) add(wins_key(slot), state.puntaje[slot]);
  // The counter's entry is handed over only on request; the others are written every time.
  if (counter == StartCounter::kStore) add("estrellas", state.pedirestrellas);
  kSettingsFile.write(storage, entries);
}

}  // namespace kandoria
