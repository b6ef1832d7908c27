/*
 * Loads a folder's SVG files with common.svg and cuts self-contained documents out of them. The
 * constructor indexes ids, then checks every reference, so that `document` can follow references
 * without meeting an unknown id. The index and the list of styles point into the trees held by the
 * library, which must therefore stay in place.
 */
#include "bake/library.h"

#include "bake/files.h"

namespace kandoria::bake {
namespace {

Node read_svg(const std::filesystem::path& file) {
  Node root = read_xml(file);
  if (root.name != "svg") throw SourceError(root.where, "the root element must be <svg>");
  return root;
}

// Adds the id of every url(#id) in a property or a style sheet.
void add_urls(const std::string& text, std::vector<std::string>& ids) {
  for (auto at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1)) {
    // Skips the quote and the hash: both url(#glow) and url('#glow') give "glow".
    const auto start = text.find_first_not_of("\"' #", at + 4);
    if (start == std::string::npos) return;
    ids.push_back(text.substr(start, text.find_first_of("\"' )", start) - start));
  }
}

// The ids that an element itself refers to.
std::vector<std::string> references(const Node& element) {
  std::vector<std::string> ids;
  for (const auto& [key, value] : element.attributes) {
    if (key != "href" && key != "xlink:href") {
      add_urls(value, ids);
    } else if (value.starts_with('#')) {
      ids.push_back(value.substr(1));
    } else {
      throw SourceError(element.where, "href must name an id, as in \"#" + value + "\"");
    }
  }
  if (element.name == "style") {
    for (const Node& sheet : element.children) add_urls(sheet.text, ids);
  }
  return ids;
}

}  // namespace

Library::Library(const std::filesystem::path& folder)
    : common_(read_svg(canonical(folder).parent_path() / "common.svg")) {
  // All files are loaded before any is indexed, because a growing vector would move the nodes that
  // the ids point to.
  for (const auto& path : files_in(folder, ".svg")) files_.push_back({path, read_svg(path)});

  Ids common_ids;
  index(common_, common_ids);
  for (const File& file : files_) index(file.root, ids_);
  // `merge` keeps the entries already present, so a folder's id wins over the same id in
  // common.svg. Separate maps until here let `index` reject duplicates within either side.
  ids_.merge(common_ids);

  const auto take_in = [this](const Node& node) {
    if (node.name == "style") styles_.push_back(&node);
    // This waits for the merged index, as common.svg and the folder may refer to each other.
    for (const std::string& id : references(node)) {
      if (!ids_.contains(id)) throw SourceError(node.where, "nothing has the id \"" + id + "\"");
    }
  };
  common_.visit(take_in);
  for (const File& file : files_) file.root.visit(take_in);
}

Node Library::document(const Node& picture) const {
  Node definitions{.name = "defs"};
  Ids needed;
  gather(picture, needed);
  // Styles go into every document, so whatever they refer to is needed even if the picture never
  // mentions it.
  for (const Node* style : styles_) {
    gather(*style, needed);
    definitions.children.push_back(*style);
  }
  for (const auto& [id, original] : needed) {
    drop_overridden_ids(*original, definitions.children.emplace_back(*original));
  }
  return {.name = "svg",
          .attributes = {{"xmlns", "http://www.w3.org/2000/svg"},
                         {"xmlns:xlink", "http://www.w3.org/1999/xlink"}},
          .children = {definitions, picture},
          .where = picture.where};
}

void Library::index(const Node& root, Ids& ids) {
  root.visit([&](const Node& node) {
    if (!node.has("id")) return;
    const auto [first, is_new] = ids.emplace(node.attribute("id"), &node);
    if (is_new) return;
    throw SourceError(node.where,
                      "the id \"" + first->first + "\" is taken by " + first->second->where);
  });
}

void Library::gather(const Node& user, Ids& needed) const {
  user.visit([&](const Node& node) {
    for (const std::string& id : references(node)) {
      const Node* definition = ids_.at(id);
      // Recording the id before descending ends the recursion when definitions refer to each other
      // in a circle, and visits a shared one once.
      if (needed.emplace(id, definition).second) gather(*definition, needed);
    }
  });
}

// A part of a common definition may carry an id that the folder has taken for itself.
void Library::drop_overridden_ids(const Node& original, Node& copy) const {
  // The test is by address, so it needs the original: a copy never equals the indexed node. The id
  // stays with the node that the index chose, and references reach that one.
  if (original.has("id") && ids_.at(original.attribute("id")) != &original) {
    copy.attributes.erase("id");
  }
  for (std::size_t i = 0; i < original.children.size(); ++i) {
    drop_overridden_ids(original.children[i], copy.children[i]);
  }
}

}  // namespace kandoria::bake
