/*
 * Walks the groups directly under each source file's root and renders every sprite and font it
 * finds into one Art. A sprite group is checked first, then gives one sprite for each of its
 * names, and its frames are drawn once or once for each of six player colours. Sprites, sets and
 * fonts draw their names from one shared pool. Any broken rule throws a SourceError with the place
 * in the source, so no partial result is returned.
 */
#include "bake/art.h"

#include <algorithm>
#include <array>
#include <set>

#include "bake/attributes.h"
#include "bake/files.h"
#include "bake/font.h"
#include "bake/library.h"

namespace kandoria::bake {
namespace {

// In slot order. The length also fixes how many names a coloured sprite takes.
constexpr std::array kPlayerColours{"#f0433a", "#2f7df6", "#35b24a",
                                    "#ffd22e", "#ff8a1f", "#a04de0"};
constexpr std::array<std::string_view, 6> kSpriteAttributes{
    "data-sprite", "data-set", "data-colour-frames", "data-bounds", "data-box", "data-soft"};

// Shapes that use currentColor pick up the colour, and style rules can match the class. Player 0
// gets "#f0433a" and "slot1".
Node in_player_colour(Node document, std::size_t player) {
  document.attributes["color"] = kPlayerColours.at(player);
  document.attributes["class"] = "slot" + std::to_string(player + 1);
  return document;
}

void check_sprite(const Node& group, std::size_t names) {
  const auto require = [&](bool holds, const std::string& rule) {
    if (!holds) throw SourceError(group.where, rule);
  };
  // An unknown data- attribute is an error, so a misspelt one does not pass unnoticed. This also
  // keeps data-font off a sprite's group.
  for (const auto& [key, value] : group.attributes) {
    require(!key.starts_with("data-") || std::ranges::count(kSpriteAttributes, key) > 0,
            "a sprite has no attribute " + key);
  }
  require(names == 1 || names == kPlayerColours.size(), "data-sprite takes one name or six");
  require(!group.has("data-set") || names > 1, "data-set needs six names");
  require(!group.has("data-colour-frames") ||
              (names == 1 && group.attribute("data-colour-frames") == "yes"),
          "data-colour-frames takes \"yes\", and a sprite with one name");
  require(!group.has("data-soft") || group.attribute("data-soft") == "yes",
          "data-soft takes \"yes\"");
  require(std::ranges::any_of(group.children, &Node::is_element), "a sprite needs a frame");
}

// A sprite that has its measures but no name or frames yet.
SpriteArt blank_sprite(const Node& group) {
  // The box has three cases: without data-box it equals the bounds, with "none" it stays empty,
  // and otherwise it is the given rectangle.
  SpriteArt sprite{.bounds = read_rect(group, "data-bounds")};
  if (!group.has("data-box")) {
    sprite.box = sprite.bounds;
  } else if (group.attribute("data-box") != "none") {
    sprite.box = read_rect(group, "data-box");
  }
  return sprite;
}

class Painter {
 public:
  explicit Painter(const std::filesystem::path& folder) : library_(folder) {}

  // This moves the result out of the painter, so it can be called only on a painter that is being
  // given up.
  Art paint() && {
    for (const auto& [path, root] : library_.files()) {
      for (const Node& group : root.children) {
        if (group.has("data-sprite")) add_sprites(root, group);
        if (group.has("data-font")) add_font(group);
        // The visit starts one level below the group, so the group's own attribute is not taken
        // for a nested one.
        for (const Node& child : group.children) child.visit(reject_nested);
      }
    }
    return std::move(art_);
  }

 private:
  static void reject_nested(const Node& node) {
    if (node.has("data-sprite") || node.has("data-font")) {
      throw SourceError(node.where, "a sprite or a font must stand directly under the root");
    }
  }

  void add_sprites(const Node& root, const Node& group) {
    const auto names = read_names(group, "data-sprite");
    check_sprite(group, names.size());
    // The new sprites stand in a row from this index, one for each name.
    const std::size_t first = art_.sprites.size();
    for (const std::string& name : names) {
      art_.sprites.emplace_back(blank_sprite(group)).name = claim(name, group);
    }
    if (group.has("data-set")) {
      art_.sets.push_back({claim(read_name(group, "data-set"), group), names});
    }

    const double pixels_per_unit = group.has("data-soft") ? 1 : kPixelsPerUnit;
    const bool coloured = names.size() > 1 || group.has("data-colour-frames");
    // With six names, player % 6 gives each player a sprite. With one name, player % 1 is 0, so
    // all colours go into the same sprite, player by player: two drawn frames become twelve, and
    // player 2's start at index 4.
    for (std::size_t player = 0; player < (coloured ? kPlayerColours.size() : 1); ++player) {
      SpriteArt& sprite = art_.sprites[first + player % names.size()];
      for (const Node& frame : group.children) {
        if (!frame.is_element()) continue;
        // The frame is wrapped in its group's looks and then in the root's, so it inherits as it
        // did in the source.
        Node document = library_.document(styled_like(root, {styled_like(group, {frame})}));
        // Errors in rendering then point at the frame, not at the whole file.
        document.where = frame.where;
        if (coloured) document = in_player_colour(std::move(document), player);
        sprite.frames.push_back(render(std::move(document), sprite.bounds, pixels_per_unit));
      }
    }
  }

  void add_font(const Node& group) {
    claim(art_.fonts.emplace_back(draw_font(library_, group)).glyphs.name, group);
  }

  // Returns the name so that it can be stored in the same expression that reserves it.
  std::string claim(const std::string& name, const Node& owner) {
    if (!names_.insert(name).second) throw SourceError(owner.where, name + " is defined twice");
    return name;
  }

  Library library_;
  std::set<std::string> names_;
  Art art_;
};

}  // namespace

Art draw_folder(const std::filesystem::path& folder) { return Painter(folder).paint(); }

}  // namespace kandoria::bake
