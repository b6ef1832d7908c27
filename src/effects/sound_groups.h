/*
 * Arrays of three interchangeable sounds each, declared inline so that all files including them
 * share one copy.
 */
#pragma once

#include <array>

#include "assets/effects.h"

namespace kandoria {

inline constexpr std::array kHitSounds{&snd_golpe1, &snd_golpe2, &snd_golpe3};
inline constexpr std::array kHurtSounds{&snd_queja1, &snd_queja2, &snd_queja3};
inline constexpr std::array kCrySounds{&snd_llanto1, &snd_llanto2, &snd_llanto3};
inline constexpr std::array kScreamSounds{&snd_grito1, &snd_grito2, &snd_grito3};

}  // namespace kandoria
