/*
 * Takes a recipe through parsing, mixing, mastering and writing, in that order.
 */
#include "bake/sound/sound.h"

#include <stdexcept>

#include "bake/sound/master.h"
#include "bake/sound/mix.h"
#include "bake/sound/recipe.h"
#include "bake/sound/wav.h"

namespace kandoria::bake {

double bake_sound(const std::filesystem::path& recipe, const std::filesystem::path& wav) {
  const sound::Recipe parsed = sound::read_recipe(recipe);
  const sound::Signal mixed = sound::mix(parsed);
  // Mastering divides by the loudness, so silence must stop here. The negated test also catches
  // NaN, which `<= 0` would let through.
  if (!(sound::loudness(mixed) > 0)) {
    throw std::runtime_error(recipe.string() + ":1: the recipe makes no sound");
  }
  const sound::Signal finished = sound::master(mixed, parsed);
  sound::write_wav(wav, finished);
  return sound::seconds(finished.size());
}

}  // namespace kandoria::bake
