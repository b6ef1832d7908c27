#pragma once

#include <array>

#include "assets/effects.h"

namespace kandoria {

// The engines, water and music that end with their match, whatever started them.
inline constexpr std::array kMatchSounds{&snd_motorauto1,  &snd_motorauto2, &snd_avion,
                                         &snd_helicoptero, &snd_enelagua,   &snd_africa};

}  // namespace kandoria
