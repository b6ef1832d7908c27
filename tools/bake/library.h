#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/xml.h"

namespace kandoria::bake {

// The SVG files of one asset folder, with the ids and styles that they and common.svg share.
class Library {
 public:
  struct File {
    std::filesystem::path path;
    Node root;
  };

  // Throws for a malformed file, an id given twice or a reference to an id that nobody has.
  explicit Library(const std::filesystem::path& folder);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  [[nodiscard]] const std::vector<File>& files() const { return files_; }

  // A whole SVG document: the picture, the styles and only those definitions that it needs.
  [[nodiscard]] Node document(const Node& picture) const;

 private:
  using Ids = std::map<std::string, const Node*>;

  static void index(const Node& root, Ids& ids);
  void gather(const Node& user, Ids& needed) const;
  void drop_overridden_ids(const Node& original, Node& copy) const;

  Node common_;
  std::vector<File> files_;
  Ids ids_;
  std::vector<const Node*> styles_;
};

}  // namespace kandoria::bake
