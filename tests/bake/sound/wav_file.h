#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "bake/sound/signal.h"

namespace kandoria::bake::sound {

// The samples of a WAV file that the bake wrote.
inline Signal read_wav(const std::filesystem::path& file) {
  constexpr int kHeaderSize = 44;
  std::ifstream in(file, std::ios::binary);
  in.ignore(kHeaderSize);
  Signal signal;
  for (unsigned char bytes[2]; in.read(reinterpret_cast<char*>(bytes), sizeof bytes);) {
    signal.push_back(1.0 * static_cast<std::int16_t>(bytes[0] | bytes[1] << 8) / INT16_MAX);
  }
  return signal;
}

}  // namespace kandoria::bake::sound
