#pragma once

#include <filesystem>

#include "bake/sound/signal.h"

namespace kandoria::bake::sound {

// Writes 16-bit mono PCM. Throws std::runtime_error if the file cannot be written.
void write_wav(const std::filesystem::path& file, const Signal& signal);

}  // namespace kandoria::bake::sound
