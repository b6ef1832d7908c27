/*
 * Turns the art and sound recipes of a folder into atlas pages, sound files and a C++ header. Both
 * entry points gather their input and pass it to `write`, which empties the output folder, packs
 * the images, encodes the pages and bakes the sounds. The header comes last, since it needs the
 * atlas places and the length of each sound.
 */
#include "bake/bake.h"

#include "bake/art.h"
#include "bake/atlas.h"
#include "bake/attributes.h"
#include "bake/files.h"
#include "bake/header.h"
#include "bake/qoi.h"
#include "bake/sound/sound.h"
#include "bake/tiles.h"

namespace kandoria::bake {
namespace {

namespace fs = std::filesystem;

// These addresses are also the keys by which the header looks up a frame's place, so `art` must
// neither move nor change until the header is written.
std::vector<const Image*> images_of(const Art& art) {
  std::vector<const Image*> images;
  const auto add = [&](const SpriteArt& sprite) {
    for (const Picture& frame : sprite.frames) images.push_back(&frame.image);
  };
  for (const SpriteArt& sprite : art.sprites) add(sprite);
  for (const FontArt& font : art.fonts) add(font.glyphs);
  return images;
}

BakedSound write_sound(const std::string& folder, const fs::path& recipe, const Destination& to) {
  const std::string name = recipe.stem();
  if (!is_identifier(name)) {
    throw SourceError(recipe.string(), "a sound's name takes letters, digits and underscores");
  }
  return {name, bake_sound(recipe, to.assets / sound_file(folder, name))};
}

void write(const std::string& folder, const Art& art, const std::vector<fs::path>& recipes,
           const Destination& to) {
  // Clears out pages and sounds of an earlier run that this one may no longer produce.
  fs::remove_all(to.assets / folder);
  fs::create_directories(to.assets / folder);

  const PackedAtlas atlas = pack(images_of(art));
  for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
    write_file(to.assets / page_file(folder, page), encode_qoi(atlas.pages[page]));
  }
  std::vector<BakedSound> sounds;
  sounds.reserve(recipes.size());
  for (const fs::path& recipe : recipes) sounds.push_back(write_sound(folder, recipe, to));
  write_file(to.headers / (folder + ".h"), header_text(folder, art, atlas, sounds));
}

}  // namespace

void bake_folder(const fs::path& folder, const Destination& to) {
  const fs::path name = canonical(folder).filename();
  // `write` would delete the sources here. `equivalent` fails on a missing path, hence the test
  // for existence first.
  if (exists(to.assets / name) && equivalent(folder, to.assets / name)) {
    throw SourceError(folder.string(), "cannot be baked onto itself");
  }
  write(name, draw_folder(folder), files_in(folder, ".sound"), to);
}

void bake_tiles(const fs::path& assets, const Destination& to) {
  write("tiles", {.sprites = {draw_tiles(assets)}}, {}, to);
}

}  // namespace kandoria::bake
