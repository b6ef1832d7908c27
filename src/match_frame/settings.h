#pragma once

#include "runtime/host.h"
#include "runtime/ini.h"
#include "state/shared_state.h"

namespace kandoria {

inline constexpr IniSection kSettingsFile{"kandoriax6.ini", "kandoria"};
inline constexpr IniSection kConsentFile{"politicakd6.ini", "politica"};

// A value that is missing or makes no sense reads as its key's default.
void read_settings(const Storage& storage, SharedState& state);

enum class StartCounter { kKeepStored, kStore };

void write_settings(Storage& storage, const SharedState& state, StartCounter counter);

}  // namespace kandoria
