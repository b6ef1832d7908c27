/*
 * Draws small made-up games into an offscreen target and compares pixels, and checks that baked
 * pages survive a round trip through a file. A Game writes its two pages into the scratch folder
 * and builds pictures that refer to them. The fixture renders such a picture, saves it as a PNG
 * and loads it again, so the checks see the same bytes a viewer would.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "bake/files.h"
#include "bake/qoi.h"
#include "runtime/sdl/handles.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/sdl/scratch_folder.h"

namespace kandoria::sdl {
namespace {

using bake::Image;
using bake::Pixel;

Image read_image(const std::filesystem::path& file) {
  const auto loaded = own(IMG_Load(file.c_str()), "load");
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine. At four bytes a
  // pixel its rows have no padding, which lets one memcpy take the whole image.
  const auto rgba =
      own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert");
  Image image(rgba->w, rgba->h);
  std::memcpy(&image.at(0, 0), rgba->pixels, image.pixels().size() * sizeof(Pixel));
  return image;
}

// A folder of two pages, as a game has: an opaque backdrop and a sprite.
struct Game {
  Game(const std::filesystem::path& assets, const std::string& name, Pixel scenery, Pixel figure)
      : files{name + "0.qoi", name + "1.qoi"} {
    for (int page = 0; page < 2; ++page) {
      Image dot(1, 1);
      dot.at(0, 0) = page == 0 ? scenery : figure;
      // Each page is made at twice the size of the area its frame covers. The frames already have
      // their values here, as member initializers run before this body.
      const Vec2 size = frames[page].area.size() * 2;
      // Cutting beyond the single pixel fills the larger image with its colour.
      const Image image = dot.cut({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
      bake::write_file(assets / files[page], bake::encode_qoi(image));
    }
  }

  [[nodiscard]] DrawList picture(double backdrop_alpha = 1) const {
    DrawList list;
    Canvas canvas(list);
    canvas.sprite({.atlas = &atlas, .frames = {&frames[0], 1}}, {}, {.alpha = backdrop_alpha});
    canvas.sprite({.atlas = &atlas, .frames = {&frames[1], 1}}, {100, 100});
    canvas.line({0, 105}, {200, 105}, 4, kGrey);
    return list;
  }

  std::string files[2];
  // Members are initialized in the order of declaration: pages reads files, and atlas reads pages,
  // so these must stay in sequence.
  Page pages[2]{{files[0], true}, {files[1], false}};
  Atlas atlas{pages};
  SpriteFrame frames[2]{{0, kScreen, {0, 0, 1, 1}}, {1, {-10, -10, 10, 10}, {0, 0, 1, 1}}};
};

class RendererTest : public testing::Test {
 protected:
  Image shot(const DrawList& picture) {
    offscreen_.render(picture);
    offscreen_.save_png(folder_.path / "shot.png");
    return read_image(folder_.path / "shot.png");
  }

  ScratchFolder folder_;
  // Takes the path of folder_, which has to be declared first.
  Offscreen offscreen_{folder_.path};
  Game game_{folder_.path, "game", {200, 0, 0, 255}, {0, 0, 250, 102}};
};

TEST_F(RendererTest, DrawsBackToFrontAndBlendsWhatIsTranslucent) {
  const Image image = shot(game_.picture());
  EXPECT_EQ(image.at(1279, 719), (Pixel{200, 0, 0, 255}));
  // An alpha of 102 is 0.4, so red is 200 * 0.6 = 120 and blue 250 * 0.4 = 100. The sprite's left
  // edge is at 90, which leaves 89 untouched.
  EXPECT_EQ(image.at(90, 90), (Pixel{120, 0, 100, 255}));
  EXPECT_EQ(image.at(89, 90), (Pixel{200, 0, 0, 255}));
  // The line was added last and covers the sprite.
  EXPECT_EQ(image.at(100, 105), (Pixel{kGrey.red, kGrey.green, kGrey.blue, 255}));
  // At half alpha the backdrop mixes with black, not with the picture rendered before.
  EXPECT_NEAR(shot(game_.picture(0.5)).at(0, 0).r, 100, 1);
}

TEST_F(RendererTest, KeepsAGamesPagesUntilAnotherIsDrawnAndRejectsADamagedOne) {
  offscreen_.render(game_.picture());
  const std::filesystem::path page = folder_.path / game_.files[1];
  resize_file(page, file_size(page) - 4);
  // Passes only if the page is still held from the first rendering, since its file is now cut
  // short.
  EXPECT_NO_THROW(offscreen_.render(game_.picture()));

  const Game next(folder_.path, "next", {}, {});
  // Drawing another game drops the first one's pages, so the next call has to read the damaged
  // file.
  offscreen_.render(next.picture());
  EXPECT_THROW(offscreen_.render(game_.picture()), std::runtime_error);
}

TEST(BakedPage, IsReadBackPixelForPixel) {
  std::mt19937 random(1);
  Image image(256, 64);
  Pixel pixel;
  for (int y = 0; y < image.height(); ++y) {
    // From long runs, through small and middling steps, to noise.
    const unsigned step = y * y / 16 + 1;
    for (int x = 0; x < image.width(); ++x) {
      for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel += random() % step - step / 2;
      }
      // Alpha changes once in each row, so runs of equal colour are also broken by alpha alone.
      if (x == 200) pixel.a = random();
      image.at(x, y) = pixel;
    }
  }
  const ScratchFolder folder;
  bake::write_file(folder.path / "page.qoi", bake::encode_qoi(image));
  EXPECT_TRUE(read_image(folder.path / "page.qoi") == image);
}

}  // namespace
}  // namespace kandoria::sdl
