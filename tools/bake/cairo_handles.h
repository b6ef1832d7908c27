/*
 * Gives cairo's surfaces and contexts an owner that releases them, and reaches the pixels of a
 * surface by row.
 */
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kandoria::bake {

struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using Context = std::unique_ptr<cairo_t, CairoDeleter>;

inline Surface make_surface(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

// One row of a surface, as 0xAARRGGBB with the colour multiplied by the alpha.
inline std::uint32_t* row_of(const Surface& surface, int y) {
  // The stride counts bytes and may exceed four times the width, so the offset is added before the
  // cast to pixels.
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                          std::ptrdiff_t{y} *
                                              cairo_image_surface_get_stride(surface.get()));
}

}  // namespace kandoria::bake
