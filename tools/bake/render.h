#pragma once

#include "bake/image.h"
#include "bake/xml.h"
#include "runtime/geometry.h"

namespace kandoria::bake {

inline constexpr int kPixelsPerUnit = 2;

// A rendered frame without its empty margins.
struct Picture {
  Image image;
  Rect area;  // in units
};

// Renders the part of an SVG document that lies within the bounds.
Picture render(Node document, const Rect& bounds, double pixels_per_unit = kPixelsPerUnit);

// The rectangle that an SVG document paints on.
Rect measure(Node document);

}  // namespace kandoria::bake
