/*
 * Writes small SVG sources into a temporary asset tree, bakes them, and checks the sprites, fonts,
 * tiles and headers that come out. The fixture lays down a common.svg whose shapes the sources
 * borrow by id, and deletes the tree after the test. Colours are looked up in sprite units through
 * pixel_at, while faults must arrive as a SourceError whose message starts with the path of the
 * file at fault.
 */
#include "bake/art.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/bake.h"
#include "bake/files.h"
#include "bake/tiles.h"
#include "state/game_catalogue.h"

namespace kandoria::bake {
namespace {

namespace fs = std::filesystem;

constexpr Pixel kRed{0xf0, 0x43, 0x3a, 255};
constexpr Pixel kPurple{0xa0, 0x4d, 0xe0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

// Turns a point in sprite units into a pixel by measuring from the picture's corner and scaling,
// so a test can name a place without knowing how far the frame was trimmed. The casts drop the
// fraction, so the point must lie inside the area.
Pixel pixel_at(const Picture& picture, Vec2 point) {
  const Vec2 pixel = (point - picture.area.corner()) * kPixelsPerUnit;
  return picture.image.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

class ArtTest : public testing::Test {
 protected:
  ArtTest() {
    // The path climbs out of the game's folder, so this lands in `assets` beside it. The block is
    // painted in currentColor, which lets the colour of whoever uses it show through.
    write("../common.svg", R"(<style>.p { fill: currentColor }</style>
        <rect id="block" class="p" width="4" height="4"/>
        <g id="pair"><rect id="part" width="1" height="1"/><use href="#block"/></g>)");
  }
  ~ArtTest() override { fs::remove_all(root_); }

  void write(const std::string& name, const std::string& body, const std::string& attributes = "") {
    write_file(folder_ / name, "<svg " + attributes + ">" + body + "</svg>");
  }

  // A plain tile in every game's folder.
  void write_every_tile(const std::string& colour) const {
// Pads numbers below ten to match the folders on disk: 7 and sumo give "07_sumo", 28 and columnas
// give "28_columnas".
#define KANDORIA_GAME_FOLDER(number, name) number < 10 ? "0" #number "_" #name : #number "_" #name,
    for (const char* game : {KANDORIA_GAMES(KANDORIA_GAME_FOLDER)}) {
      write_file(root_ / "assets" / game / "tile.svg",
                 R"(<svg viewBox="0 0 200 150"><rect width="200" height="150" fill=")" + colour +
                     R"("/></svg>)");
    }
#undef KANDORIA_GAME_FOLDER
  }

  // The process id keeps test programs that run at once out of each other's files. `folder_` is
  // built from this member, so this one must be declared first.
  const fs::path root_ = fs::temp_directory_path() / ("bake-test-" + std::to_string(getpid()));
  const fs::path folder_ = root_ / "assets" / "07_sumo";
};

TEST_F(ArtTest, PlayersGetTheirColoursAndStyles) {
  write("a.svg", R"(<style>.slot2 .p { display: none }</style>
      <g data-sprite="a b c d e f" data-set="all" data-bounds="0 0 4 4"><use href="#pair"/></g>
      <g data-sprite="dot" data-colour-frames="yes" data-bounds="0 0 4 4" data-box="none">
        <use href="#block"/>
      </g>)");
  const Art art = draw_folder(folder_);
  // Six members of the set, one for each slot, and then `dot`. Index 0 therefore wears slot 1's
  // red and index 5 slot 6's purple.
  ASSERT_EQ(art.sprites.size(), 7);
  EXPECT_EQ(pixel_at(art.sprites[0].frames.at(0), {2, 2}), kRed);
  EXPECT_EQ(pixel_at(art.sprites[5].frames.at(0), {2, 2}), kPurple);
  EXPECT_EQ(art.sets.at(0).members.back(), "f");
  const SpriteArt& dot = art.sprites[6];
  // Frame 1 is slot 2's, where the style hides the block, so nothing is left to draw.
  EXPECT_TRUE(dot.frames.at(1).image.empty());
  EXPECT_EQ(pixel_at(dot.frames.at(5), {2, 2}), kPurple);
  EXPECT_FALSE(dot.box);
}

TEST_F(ArtTest, AFoldersOwnIdWinsAndIsSeenFromItsOtherFiles) {
  write("a.svg", R"(<g data-sprite="a" data-bounds="0 0 20 4">
      <g><use href="#pair"/><use href="#part"/></g></g>)");
  write("b.svg", R"svg(<linearGradient id="snow"><stop stop-color="#fff"/></linearGradient>
      <rect id="part" x="10" width="4" height="4" style="fill: url('#snow')"/>)svg");
  // The folder's own part covers x from 10 to 14, while the one in common.svg ends at 1. White at
  // 12 thus shows both that the folder's id won and that its gradient was found in b.svg.
  EXPECT_EQ(pixel_at(draw_folder(folder_).sprites.at(0).frames.at(0), {12, 2}), kWhite);
}

TEST_F(ArtTest, AFrameIsTrimmedToAClearMarginOfItsOwnColour) {
  write("a.svg", R"(<g data-sprite="a" data-bounds="-50 -50 100 54">
      <rect x="-8" y="-2" width="10" height="20" fill="#fff"/></g>)");
  const Picture frame = draw_folder(folder_).sprites.at(0).frames.at(0);
  // The shape spans x from -8 to 2 and y from -2 to 18, but the bounds end at -50 + 54 = 4. A
  // margin of one unit gives -9, -3 and 3, and the bottom stays at the cut.
  EXPECT_EQ(frame.area, (Rect{-9, -3, 3, 4}));
  EXPECT_EQ(pixel_at(frame, {-8, 0}), kWhite);
  // The clear margin keeps the white of its neighbour, so smoothing across the edge does not mix
  // in a dark fringe.
  EXPECT_EQ(pixel_at(frame, {-8.5, 0}), (Pixel{255, 255, 255, 0}));
}

TEST_F(ArtTest, GlyphsAreCentredOnACapitalAndAdvanceByTheirWidth) {
  write("a.svg", R"(<g data-font="font" font-size="40"/>)");
  const FontArt font = draw_folder(folder_).fonts.at(0);
  EXPECT_NEAR(font.glyphs.frames.at('H' - kFirstGlyph).area.centre().y, 0, 1);
  // A space has no ink, so its advance has to come from the font and not from a trimmed picture.
  EXPECT_GT(font.advances.at(' ' - kFirstGlyph), 4);
  EXPECT_GT(font.advances.at('W' - kFirstGlyph), 2 * font.advances.at('i' - kFirstGlyph));
}

TEST_F(ArtTest, ATileIsCentredRoundedAndFiledByItsGamesNumber) {
  write_every_tile("#f0433a");
  // This must follow write_every_tile, which would otherwise paint over it.
  write("tile.svg", R"(<rect width="200" height="150" fill="#fff"/>)", R"(viewBox="0 0 200 150")");
  const SpriteArt tiles = draw_tiles(root_ / "assets");
  // The tile is 200 by 150 about its centre, so x = -100 is its left edge. Frame 27 is game 28 and
  // frame 6 is game 7; the point two units in from the corner is clear because the rounding cuts
  // it off.
  EXPECT_EQ(pixel_at(tiles.frames.at(27), {-100, 0}), kRed);
  EXPECT_EQ(pixel_at(tiles.frames.at(6), {-100, 0}), kWhite);
  EXPECT_EQ(pixel_at(tiles.frames.at(6), {-98, -73}).a, 0);
}

TEST_F(ArtTest, AGameWithoutATileIsAFaultThatNamesTheFile) {
  const fs::path copters = root_ / "assets" / "15_copters";
  for (const fs::path& gone : {copters / "tile.svg", copters}) {
    // Each round deletes something, so the tiles are put back before the next one.
    write_every_tile("#fff");
    fs::remove_all(gone);
    try {
      draw_tiles(root_ / "assets");
      ADD_FAILURE() << "baked without " << copters / "tile.svg";
    } catch (const SourceError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with((copters / "tile.svg: ").string()))
          << error.what();
    }
  }
}

TEST_F(ArtTest, AHeaderIsRewrittenOnlyWhenItChanges) {
  const fs::path header = root_ / "headers" / "07_sumo.h";
  // Bakes one sprite and tells whether the header was written. Each call leaves the header an hour
  // old, so a write in the next bake shows as a newer time; on the first call the file is simply
  // new.
  const auto is_rewritten_for = [&](const std::string& name, const std::string& colour) {
    write("a.svg", "<g data-sprite='" + name + "' data-bounds='0 0 4 4' color='" + colour +
                       "'><use href='#block'/></g>");
    bake_folder(folder_, {root_ / "baked", header.parent_path()});
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const bool rewritten = last_write_time(header) > long_ago;
    last_write_time(header, long_ago);
    return rewritten;
  };
  EXPECT_TRUE(is_rewritten_for("a", "red"));
  // The new colour alters only the picture; the header follows the sprite's name.
  EXPECT_FALSE(is_rewritten_for("a", "blue"));
  EXPECT_TRUE(is_rewritten_for("b", "blue"));
}

TEST_F(ArtTest, AFaultNamesItsFile) {
  // Takes the id "taken" and the sprite name "a", so that two of the bodies below clash with
  // another file.
  write("a.svg", R"(<g id="taken" data-sprite="a" data-bounds="0 0 4 4"><g/></g>)");
  for (const char* fault : {
           R"(<g>)",
           R"(<g x="1" x="2"/>)",
           R"(<g id="taken"/>)",
           R"(<use href="#nobody"/>)",
           R"svg(<g fill="url(#nobody)"/>)svg",
           R"(<g data-sprite="a" data-bounds="0 0 4 4"><g/></g>)",
           R"(<g data-sprite="b c" data-bounds="0 0 4 4"><g/></g>)",
           R"(<g data-sprite="b" data-bounds="0 0 4"><g/></g>)",
           R"(<g data-sprite="b" data-bounds="0 0 4 4" data-bxo="none"><g/></g>)",
           R"(<g data-sprite="b" data-bounds="0 0 4 4"/>)",
           R"(<defs><g data-sprite="b" data-bounds="0 0 4 4"><g/></g></defs>)",
       }) {
    // The same file is overwritten each time, so one fault at a time stands beside a valid a.svg.
    write("faulty.svg", fault);
    try {
      draw_folder(folder_);
      ADD_FAILURE() << "accepted " << fault;
    } catch (const SourceError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with((folder_ / "faulty.svg:1: ").string()))
          << error.what();
    }
  }
}

}  // namespace
}  // namespace kandoria::bake
