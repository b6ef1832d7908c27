/*
 * Draws every frame of a folder's sprites, fonts and menu tile on one PNG, with labels, boxes and
 * origins. Layout comes first and fixes each cell's scale and place, because the height of the
 * sheet follows from the lowest cell. The cells point into the list of sprites, which must outlive
 * them unchanged.
 */
#include "bake/sheet.h"

#include <algorithm>

#include "bake/art.h"
#include "bake/cairo_handles.h"
#include "bake/files.h"
#include "bake/tiles.h"

namespace kandoria::bake {
namespace {

// All in pixels of the sheet.
constexpr int kSheetWidth = 1600;
constexpr double kGap = 10;
// Two such cells and three gaps fill a line: 2 * 785 + 30 = 1600.
constexpr double kLargestCell = (kSheetWidth - 3 * kGap) / 2;
constexpr double kLabelHeight = 18;
constexpr double kLabelSize = 13;
constexpr double kLetterWidth = 8;
constexpr double kOriginMark = 5;
constexpr double kUsualCell = 250;

// Small sprites are enlarged and large ones reduced, each within reason.
double scale_for(const Rect& bounds) {
  const double side = std::max(bounds.width(), bounds.height());
  // A side of 100 is enlarged 1.5 times and one of 1000 reduced to 0.6. At 2000 even 0.6 is too
  // wide, so the limit of 785 / 2000 takes over.
  return std::min(std::clamp(kUsualCell / side, 0.6, 1.5), kLargestCell / side);
}

struct Cell {
  const SpriteArt* sprite;
  const Picture* frame;
  std::string label;
  double scale;
  Rect area;  // on the sheet, below the label
};

// Frames follow each other like words in a text.
std::vector<Cell> lay_out(const std::vector<SpriteArt>& sprites) {
  std::vector<Cell> cells;
  Vec2 pen{kGap, kLabelHeight};
  double bottom = 0;
  for (const SpriteArt& sprite : sprites) {
    const Vec2 units = sprite.bounds.size();
    const double scale = scale_for(sprite.bounds);
    for (std::size_t i = 0; i < sprite.frames.size(); ++i) {
      const std::string label = i == 0 ? sprite.name : std::to_string(i);
      // A narrow sprite still takes the estimated width of its label, so that labels do not run
      // into each other.
      const double width = std::max(units.x * scale, kLetterWidth * label.size());
      // The new line starts below the lowest cell so far, with room for its labels.
      if (pen.x + width > kSheetWidth) pen = {kGap, bottom + kLabelHeight};
      cells.push_back({&sprite, &sprite.frames[i], label, scale, Rect::at(pen, units * scale)});
      bottom = std::max(bottom, cells.back().area.bottom);
      pen.x += width + kGap;
    }
  }
  return cells;
}

Surface surface_of(const Image& image) {
  Surface surface = make_surface(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const auto [r, g, b, a] = image.at(x, y);
      // Cairo wants colours multiplied by alpha: red 200 at alpha 128 is stored as 100.
      row_of(surface, y)[x] = a << 24 | r * a / 255 << 16 | g * a / 255 << 8 | b * a / 255;
    }
  }
  // Tells cairo that the pixels were changed without its drawing calls.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

void trace(cairo_t* cairo, const Rect& rect) {
  cairo_rectangle(cairo, rect.left, rect.top, rect.width(), rect.height());
}

void draw_picture(cairo_t* cairo, const Picture& picture) {
  if (picture.image.empty()) return;
  cairo_save(cairo);
  cairo_translate(cairo, picture.area.left, picture.area.top);
  cairo_scale(cairo, picture.area.width() / picture.image.width(),
              picture.area.height() / picture.image.height());
  // The context keeps its own reference to the surface, so the temporary handle may go at the end
  // of this statement.
  cairo_set_source_surface(cairo, surface_of(picture.image).get(), 0, 0);
  cairo_paint(cairo);
  cairo_restore(cairo);
}

void draw_marks(cairo_t* cairo, const Cell& cell) {
  // The context is already scaled to the sprite, so dividing by the scale keeps the marks and
  // their lines the same size on every cell.
  const double arm = kOriginMark / cell.scale;
  if (cell.sprite->box) trace(cairo, *cell.sprite->box);
  // A rectangle without height is stroked as a line; this one and the next make a cross at the
  // sprite's origin.
  trace(cairo, {-arm, 0, arm, 0});
  trace(cairo, {0, -arm, 0, arm});
  cairo_set_source_rgba(cairo, 0.4, 1, 1, 0.5);
  cairo_set_line_width(cairo, 1 / cell.scale);
  cairo_stroke(cairo);
}

void draw_cell(cairo_t* cairo, const Cell& cell) {
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_move_to(cairo, cell.area.left, cell.area.top - 4);
  cairo_show_text(cairo, cell.label.c_str());
  cairo_set_source_rgb(cairo, 0.53, 0.57, 0.63);
  trace(cairo, cell.area);
  cairo_fill(cairo);

  // Finds where the sprite's own (0, 0) falls on the sheet. With bounds from (-50, -80), a scale
  // of 1.5 and a cell at (10, 18), that is (85, 138).
  const Vec2 origin = cell.area.corner() - cell.sprite->bounds.corner() * cell.scale;
  cairo_save(cairo);
  cairo_translate(cairo, origin.x, origin.y);
  cairo_scale(cairo, cell.scale, cell.scale);
  draw_picture(cairo, *cell.frame);
  draw_marks(cairo, cell);
  cairo_restore(cairo);
}

// Tallest first, which keeps the lines of the sheet even.
std::vector<SpriteArt> sprites_of(const std::filesystem::path& folder) {
  Art art = draw_folder(folder);
  for (FontArt& font : art.fonts) art.sprites.push_back(std::move(font.glyphs));
  if (auto tile = draw_tile(folder)) art.sprites.push_back(std::move(*tile));
  // Being stable, the sort leaves sprites of equal height in the order they were added.
  std::ranges::stable_sort(art.sprites, std::greater{},
                           [](const SpriteArt& sprite) { return sprite.bounds.height(); });
  return std::move(art.sprites);
}

}  // namespace

void write_sheet(const std::filesystem::path& folder, const std::filesystem::path& png) {
  const std::vector<SpriteArt> sprites = sprites_of(folder);
  const std::vector<Cell> cells = lay_out(sprites);
  double bottom = 0;
  for (const Cell& cell : cells) bottom = std::max(bottom, cell.area.bottom);

  // A folder without any frames still gives a sheet, 10 pixels high.
  const Surface sheet = make_surface(kSheetWidth, static_cast<int>(bottom + kGap));
  const Context cairo(cairo_create(sheet.get()));
  cairo_set_source_rgb(cairo.get(), 0.43, 0.47, 0.53);
  cairo_paint(cairo.get());
  cairo_set_font_size(cairo.get(), kLabelSize);
  for (const Cell& cell : cells) draw_cell(cairo.get(), cell);
  const cairo_status_t status = cairo_surface_write_to_png(sheet.get(), png.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw SourceError(png.string(), cairo_status_to_string(status));
}

}  // namespace kandoria::bake
