/*
 * Packs images made for the purpose and compares what lies on the pages with the sources, looked
 * up by the address of each image.
 */
#include "bake/atlas.h"

#include <gtest/gtest.h>

namespace kandoria::bake {
namespace {

// Cutting past the border of an image repeats its edge pixels, so one dot grows into a plain
// rectangle.
Image filled(int width, int height, int shade) {
  Image dot(1, 1);
  dot.at(0, 0) = {static_cast<std::uint8_t>(shade), 0, 0, 255};
  return dot.cut({0, 0, width, height});
}

TEST(Atlas, EveryImageLiesWholeInsideItsOwnRepeatedEdge) {
  std::vector<Image> images;
  for (int i = 0; i < 60; ++i) images.push_back(filled(50 + i * 137 % 700, 20 + i * 89 % 500, i));
  std::vector<const Image*> addresses;
  // Taken only once the vector is full, since growing it would move the images.
  for (const Image& image : images) addresses.push_back(&image);

  const PackedAtlas atlas = pack(addresses);
  EXPECT_GT(atlas.pages.size(), 1);
  for (const Image& image : images) {
    const auto [number, uv] = atlas.places.at(&image);
    const Image& page = atlas.pages.at(number);
    EXPECT_LE(std::max(page.width(), page.height()), kPageSize);
    const int left = static_cast<int>(std::lround(uv.left * page.width()));
    const int top = static_cast<int>(std::lround(uv.top * page.height()));
    const int width = image.width() + 2;
    const int height = image.height() + 2;
    // Starting one pixel outside gives the image with its edge repeated all round, which is what
    // the page must hold there.
    EXPECT_TRUE(page.cut({left - 1, top - 1, width, height}) == image.cut({-1, -1, width, height}));
  }
}

TEST(Atlas, TwinsShareAPlaceAndABackdropHasItsOwnPage) {
  const Image one = filled(10, 10, 1);
  const Image twin = one;
  const Image backdrop = filled(2560, 1440, 2);
  const PackedAtlas atlas = pack({&one, &backdrop, &twin});
  ASSERT_EQ(atlas.pages.size(), 2);
  EXPECT_EQ(atlas.places.at(&one).uv, atlas.places.at(&twin).uv);
  // Ten pixels and an edge on both sides need 12, so the backdrop has not widened this page.
  EXPECT_LT(atlas.pages[atlas.places.at(&one).page].width(), 20);
  EXPECT_TRUE(atlas.pages[atlas.places.at(&backdrop).page] == backdrop);
}

}  // namespace
}  // namespace kandoria::bake
