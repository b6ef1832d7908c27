#include "bake/header.h"

#include <cctype>
#include <iomanip>
#include <sstream>

namespace kandoria::bake {
namespace {

constexpr int kFramesPerSecond = 60;

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << "Rect{" << rect.left << ", " << rect.top << ", " << rect.right << ", "
             << rect.bottom << "}";
}

// A game's folder starts with its number: "07_sumo" gives kandoria::sumo.
std::string namespace_of(const std::string& folder) {
  if (!std::isdigit(folder.front())) return "kandoria";
  return "kandoria::" + folder.substr(folder.find('_') + 1);
}

class HeaderWriter {
 public:
  HeaderWriter(const std::string& folder, const PackedAtlas& atlas)
      : folder_(folder), tables_("baked_" + folder), atlas_(atlas) {
    out_ << std::setprecision(9) << "// Written by tools/bake. Do not edit.\n"
         << "#pragma once\n\n#include <array>\n\n#include \"runtime/assets.h\"\n\n"
         << "namespace " << namespace_of(folder) << " {\n";
  }

  // What the named constants point to, in a namespace of its own.
  void write_tables(const Art& art) {
    out_ << "namespace " << tables_ << " {\n"
         << "inline constexpr std::array<Page, " << atlas_.pages.size() << "> pages{{\n";
    for (std::size_t page = 0; page < atlas_.pages.size(); ++page) {
      out_ << "    {" << std::quoted(page_file(folder_, page)) << ", " << std::boolalpha
           << atlas_.pages[page].opaque() << "},\n";
    }
    out_ << "}};\ninline constexpr Atlas atlas{pages};\n";
    for (const SpriteArt& sprite : art.sprites) write_frames(sprite);
    for (const FontArt& font : art.fonts) {
      write_frames(font.glyphs);
      write(font.glyphs);
      out_ << "inline constexpr double " << font.glyphs.name << "_advances[]{";
      for (const double advance : font.advances) out_ << advance << ", ";
      out_ << "};\n";
    }
    out_ << "}\n\n";
  }

  void write(const SpriteArt& sprite) {
    out_ << "inline constexpr Sprite " << sprite.name << "{" << std::quoted(sprite.name) << ", "
         << sprite.bounds << ", ";
    if (sprite.box) {
      out_ << *sprite.box;
    } else {
      out_ << "std::nullopt";
    }
    out_ << ", &" << tables_ << "::atlas, " << tables_ << "::" << sprite.name << "_frames};\n";
  }

  void write(const SpriteSet& set) {
    out_ << "inline constexpr std::array<const Sprite*, 6> " << set.name << "{";
    for (const std::string& member : set.members) out_ << "&" << member << ", ";
    out_ << "};\n";
  }

  void write(const FontArt& font) {
    const std::string glyphs = tables_ + "::" + font.glyphs.name;
    out_ << "inline constexpr Font " << font.glyphs.name << "{&" << glyphs << ", '" << kFirstGlyph
         << "', " << glyphs << "_advances, " << font.height << "};\n";
  }

  void write(const BakedSound& sound) {
    out_ << "inline constexpr Sound " << sound.name << "{" << std::quoted(sound.name) << ", "
         << std::quoted(sound_file(folder_, sound.name)) << ", "
         << std::ceil(sound.seconds * kFramesPerSecond - kTolerance) << "};\n";
  }

  [[nodiscard]] std::string text() const { return out_.str() + "}\n"; }

 private:
  void write_frames(const SpriteArt& sprite) {
    out_ << "inline constexpr SpriteFrame " << sprite.name << "_frames[]{\n";
    for (const Picture& frame : sprite.frames) {
      const Place& place = atlas_.places.at(&frame.image);
      out_ << "    {" << place.page << ", " << frame.area << ", " << place.uv << "},\n";
    }
    out_ << "};\n";
  }

  std::string folder_;
  std::string tables_;
  const PackedAtlas& atlas_;
  std::ostringstream out_;
};

}  // namespace

std::string page_file(const std::string& folder, std::size_t page) {
  return folder + "/page" + std::to_string(page) + ".qoi";
}

std::string sound_file(const std::string& folder, const std::string& name) {
  return folder + "/" + name + ".wav";
}

std::string header_text(const std::string& folder, const Art& art, const PackedAtlas& atlas,
                        const std::vector<BakedSound>& sounds) {
  HeaderWriter writer(folder, atlas);
  writer.write_tables(art);
  for (const SpriteArt& sprite : art.sprites) writer.write(sprite);
  for (const SpriteSet& set : art.sets) writer.write(set);
  for (const FontArt& font : art.fonts) writer.write(font);
  for (const BakedSound& sound : sounds) writer.write(sound);
  return writer.text();
}

}  // namespace kandoria::bake
