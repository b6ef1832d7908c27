/*
 * Renders the games' menu tiles from their folders and gathers them as the frames of one sprite.
 * Each tile is drawn in its own coordinates, has its corners cut, and is then moved so that its
 * centre is the origin. The folder's leading number, less one, picks the frame, and a final pass
 * makes sure that no game was left out.
 */
#include "bake/tiles.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "bake/attributes.h"
#include "bake/files.h"
#include "bake/library.h"
#include "state/game_catalogue.h"

namespace kandoria::bake {
namespace {

constexpr int kGames = static_cast<int>(kGameNumbers.size());
constexpr Rect kTile{0, 0, 200, 150};
constexpr Rect kCentredTile = kTile.moved(-kTile.centre());
constexpr double kCornerRadius = 16;

// The games' folders, such as "07_sumo".
#define KANDORIA_GAME_FOLDER(number, name) number < 10 ? "0" #number "_" #name : #number "_" #name,
constexpr std::array<const char*, kGames> kGameFolders{KANDORIA_GAMES(KANDORIA_GAME_FOLDER)};
#undef KANDORIA_GAME_FOLDER

SourceError missing_tile(const std::filesystem::path& folder) {
  return {(folder / "tile.svg").string(), "missing: every game needs its menu tile"};
}

// Expects the picture's area still in the tile's own coordinates, so it must run before the area
// is moved. The rounded tile is every point within the radius of the shrunken core.
void round_corners(Picture& picture) {
  const Rect core = kTile.grown(-kCornerRadius);
  for (int y = 0; y < picture.image.height(); ++y) {
    for (int x = 0; x < picture.image.width(); ++x) {
      const Vec2 centre = picture.area.corner() + Vec2{x + 0.5, y + 0.5} / kPixelsPerUnit;
      const double pixels_inside = (kCornerRadius - distance(core, centre)) * kPixelsPerUnit;
      std::uint8_t& alpha = picture.image.at(x, y).a;
      // Fades the edge over one pixel: a pixel whose centre lies right on the outline keeps half
      // its alpha, one half a pixel further in keeps all. Multiplying leaves transparent parts
      // transparent.
      alpha = static_cast<std::uint8_t>(alpha * std::clamp(pixels_inside + 0.5, 0.0, 1.0));
    }
  }
}

}  // namespace

std::optional<SpriteArt> draw_tile(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "tile.svg";
  if (!exists(file)) return std::nullopt;
  const Library library(folder);
  const Node& root = std::ranges::find(library.files(), file, &Library::File::path)->root;
  if (read_rect(root, "viewBox") != kTile) {
    throw SourceError(root.where, "a tile needs viewBox=\"0 0 200 150\"");
  }
  Picture picture = render(library.document(styled_like(root, root.children)), kTile);
  round_corners(picture);
  picture.area = picture.area.moved(-kTile.centre());
  return SpriteArt{"tile", kCentredTile, kCentredTile, {picture}};
}

SpriteArt draw_tiles(const std::filesystem::path& assets) {
  SpriteArt tiles{"spr_recuadro", kCentredTile, kCentredTile, std::vector<Picture>(kGames)};
  std::vector<bool> drawn(kGames);
  // The folders come in no particular order, hence the frames placed by number and the record in
  // `drawn`.
  for (const auto& entry : std::filesystem::directory_iterator(assets)) {
    if (!entry.is_directory()) continue;
    // Reads the leading digits and stops at the first other character, so "07_sumo" gives 7. A
    // name without a number gives 0, which is out of range below.
    const int game = std::atoi(entry.path().filename().c_str());
    const auto tile = draw_tile(entry.path());
    if (game < 1 || game > kGames) {
      if (tile) throw SourceError(entry.path().string(), "has a tile, but no game's number");
      continue;
    }
    if (!tile) throw missing_tile(entry.path());
    tiles.frames[game - 1] = tile->frames.front();
    drawn[game - 1] = true;
  }
  for (int game = 1; game <= kGames; ++game) {
    // A folder that exists without a tile has already thrown above, so this one was never met, and
    // its name has to come from the table.
    if (!drawn[game - 1]) throw missing_tile(assets / kGameFolders[game - 1]);
  }
  return tiles;
}

}  // namespace kandoria::bake
