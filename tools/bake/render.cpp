/*
 * Draws SVG documents with librsvg and cairo, and measures what they paint. `render` rasterizes
 * the bounds, trims the result to its visible part plus a margin and records where that part lies
 * in units. `measure` asks librsvg for the geometry without drawing.
 */
#include "bake/render.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

#include "bake/cairo_handles.h"
#include "bake/files.h"

namespace kandoria::bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, void (*)(void*)>;

// Makes the view the whole picture of the document.
Handle load(Node& document, const Rect& view) {
  std::ostringstream box;
  box << view.left << ' ' << view.top << ' ' << view.width() << ' ' << view.height();
  document.attributes["viewBox"] = box.str();
  const std::string xml = to_xml(document);
  g_autoptr(GError) error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error);
  if (!handle) throw SourceError(document.where, error->message);
  return {handle, g_object_unref};
}

Pixel straightened(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Undoes cairo's multiplication by alpha, rounding to the nearest: 64 at alpha 128 gives
    // (16320 + 64) / 128 = 128.
    return static_cast<std::uint8_t>(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Image rasterize(Node& document, const Rect& bounds, double pixels_per_unit) {
  Image image(static_cast<int>(std::ceil(bounds.width() * pixels_per_unit)),
              static_cast<int>(std::ceil(bounds.height() * pixels_per_unit)));
  const RsvgRectangle viewport{0, 0, 1.0 * image.width(), 1.0 * image.height()};
  const Handle handle = load(
      document, Rect::at(bounds.corner(), Vec2{viewport.width, viewport.height} / pixels_per_unit));
  const Surface surface = make_surface(image.width(), image.height());
  const Context context(cairo_create(surface.get()));
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    throw SourceError(document.where, error->message);
  }
  // Cairo may hold back drawing until a flush, so the pixels are read only after it.
  cairo_surface_flush(surface.get());
  for (int y = 0; y < image.height(); ++y) {
    std::transform(row_of(surface, y), row_of(surface, y) + image.width(), &image.at(0, y),
                   straightened);
  }
  return image;
}

// Widens a span to whole units, keeping a clear pixel on each side for a smooth edge when the
// sprite is turned.
void widen(int& start, int& length, int limit) {
  // With two pixels to a unit, a span from 5 to 9 becomes 4 to 10. The end must be worked out
  // first, since it uses the old start. At the image's border there is no room for the clear
  // pixel, and the span stops there.
  const int end =
      std::min((start + length + kPixelsPerUnit) / kPixelsPerUnit * kPixelsPerUnit, limit);
  start = std::max(start - 1, 0) / kPixelsPerUnit * kPixelsPerUnit;
  length = end - start;
}

}  // namespace

Picture render(Node document, const Rect& bounds, double pixels_per_unit) {
  const auto in_units = [&](double x, double y) { return Vec2{x, y} / pixels_per_unit; };
  const Image whole = rasterize(document, bounds, pixels_per_unit);
  PixelRect part = whole.visible_part();
  // A blank frame becomes a picture with an empty image; widening it would make up an area.
  if (part.width == 0) return {};
  widen(part.x, part.width, whole.width());
  widen(part.y, part.height, whole.height());
  Picture picture{whole.cut(part), Rect::at(bounds.corner() + in_units(part.x, part.y),
                                            in_units(part.width, part.height))};
  picture.image.bleed();
  return picture;
}

Rect measure(Node document) {
  // View and viewport have the same size, so the measured ink comes back in the document's own
  // units.
  const Handle handle = load(document, kScreen);
  const RsvgRectangle viewport{0, 0, kScreen.width(), kScreen.height()};
  RsvgRectangle ink{};
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr,
                                          &error)) {
    throw SourceError(document.where, error->message);
  }
  return Rect::at({ink.x, ink.y}, {ink.width, ink.height});
}

}  // namespace kandoria::bake
