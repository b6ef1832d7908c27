#pragma once

#include <filesystem>
#include <optional>

#include "bake/art.h"

namespace kandoria::bake {

// The menu tile of a game's folder as a sprite of one frame, if the folder has a tile.svg.
std::optional<SpriteArt> draw_tile(const std::filesystem::path& folder);

// `spr_recuadro`: a frame for every game, by the number that its folder's name starts with. A game
// without a tile.svg is a fault.
SpriteArt draw_tiles(const std::filesystem::path& assets);

}  // namespace kandoria::bake
