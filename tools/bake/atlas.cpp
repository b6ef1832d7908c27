/*
 * Packs images into pages and records for each one its page and its texture coordinates. The
 * images are sorted by height and planned onto shelves, and pages are drawn only when all plans
 * are complete, because a page's final size is needed to compute the coordinates. Plans and places
 * refer to images by address, so the images must outlive the packing, and the caller looks places
 * up by the same pointers.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <utility>

namespace kandoria::bake {
namespace {

// Each image's edge is repeated this far around it, so that filtering never sees a neighbour.
constexpr int kPadding = 2;

// A 10 by 20 image becomes 14 by 24.
Image padded(const Image& image) {
  return image.cut(
      {-kPadding, -kPadding, image.width() + 2 * kPadding, image.height() + 2 * kPadding});
}

// Fills a page with shelves. Images must come tallest first.
class PagePlan {
 public:
  bool add(const Image& image) {
    const int width = image.width() + 2 * kPadding;
    const int height = image.height() + 2 * kPadding;
    // Only the width is checked. The first image on a shelf is its tallest, so later ones fit in
    // height.
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& candidate) { return candidate.used + width <= kPageSize; });
    if (shelf == shelves_.end()) {
      // A refusal changes nothing, so the same plan can still take a smaller image later.
      if (width > kPageSize || height_ + height > kPageSize) return false;
      shelf = shelves_.insert(shelf, {.top = height_});
      height_ += height;
    }
    spots_.push_back({&image, shelf->used, shelf->top});
    shelf->used += width;
    width_ = std::max(width_, shelf->used);
    return true;
  }

  void draw_into(PackedAtlas& atlas) const {
    const int number = static_cast<int>(atlas.pages.size());
    // The page is only as large as the space used, not the full kPageSize.
    Image& page = atlas.pages.emplace_back(width_, height_);
    for (const auto& [image, x, y] : spots_) {
      page.paste(padded(*image), x, y);
      const double left = x + kPadding;
      const double top = y + kPadding;
      // The coordinates leave the padding out. For a 10 by 20 image alone on its page, left is 2 /
      // 14 and right is 12 / 14.
      atlas.places[image] = {number,
                             {left / width_, top / height_, (left + image->width()) / width_,
                              (top + image->height()) / height_}};
    }
  }

 private:
  struct Shelf {
    int top = 0;
    int used = 0;
  };
  struct Spot {
    const Image* image;
    int x;
    int y;
  };

  std::vector<Shelf> shelves_;
  std::vector<Spot> spots_;
  int width_ = 0;
  int height_ = 0;
};

// With padding on both sides, the longest side that fits is 2044.
bool fits_a_page(const Image& image) {
  return std::max(image.width(), image.height()) + 2 * kPadding <= kPageSize;
}

void add_to_first_with_room(std::vector<PagePlan>& plans, const Image& image) {
  for (PagePlan& plan : plans) {
    if (plan.add(image)) return;
  }
  // A new plan has room for any image that passed fits_a_page, so the result needs no check.
  plans.emplace_back().add(image);
}

}  // namespace

PackedAtlas pack(std::vector<const Image*> images) {
  // A stable sort keeps images of equal height in the caller's order, so the same input gives the
  // same layout.
  std::ranges::stable_sort(images, std::greater{}, &Image::height);
  PackedAtlas atlas;
  std::vector<PagePlan> plans;
  std::vector<std::pair<const Image*, const Image*>> twins;
  for (const Image* image : images) {
    const Image* first =
        *std::ranges::find_if(images, [&](auto* other) { return *other == *image; });
    if (image->empty()) {
      atlas.places[image] = {};
    } else if (first != image) {
      twins.emplace_back(image, first);
    } else if (fits_a_page(*image)) {
      add_to_first_with_room(plans, *image);
    } else {
      // It fills its page without padding, as it has no neighbours. These pages are added at once
      // and so come before all the shared ones.
      atlas.places[image] = {static_cast<int>(atlas.pages.size()), {0, 0, 1, 1}};
      atlas.pages.push_back(*image);
    }
  }
  for (const PagePlan& plan : plans) plan.draw_into(atlas);
  // Twins come last, when the image they copy from has its place.
  for (const auto& [twin, first] : twins) atlas.places[twin] = atlas.places.at(first);
  return atlas;
}

}  // namespace kandoria::bake
