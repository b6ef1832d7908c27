#include "bake/font.h"

#include "bake/attributes.h"

namespace kandoria::bake {
namespace {

Node line_of(const std::string& text, double baseline) {
  return {.name = "text",
          .attributes = {{"font-family", "Dosis"},
                         {"font-weight", "800"},
                         {"xml:space", "preserve"},
                         {"y", std::to_string(baseline)}},
          .children = {text_node(text)}};
}

// The zero of Dosis has a dot in it, and with an outline it reads as an eight.
char letter_for(char character) { return character == '0' ? 'O' : character; }

}  // namespace

FontArt draw_font(const Library& library, const Node& group) {
  const auto ink_of = [&](const std::string& text) {
    Node line = line_of(text, 0);
    line.attributes["stroke"] = "none";
    return measure(library.document(styled_like(group, {line})));
  };
  const double size = read_size(group, "font-size");
  const double baseline = -ink_of("H").centre().y;
  // A character's advance is how far it moves two upright letters apart.
  const double empty_pair = ink_of("HH").width();

  const double reach = std::ceil(size * 0.75);
  FontArt font{
      .glyphs = {read_name(group, "data-font"), {-std::ceil(size / 4), -reach, 2 * reach, reach}},
      .height = size};
  for (char glyph = kFirstGlyph; glyph <= kLastGlyph; ++glyph) {
    const Node picture = styled_like(group, {line_of({letter_for(glyph)}, baseline)});
    font.glyphs.frames.push_back(render(library.document(picture), font.glyphs.bounds));
    font.advances.push_back(ink_of({'H', letter_for(glyph), 'H'}).width() - empty_pair);
  }
  return font;
}

}  // namespace kandoria::bake
