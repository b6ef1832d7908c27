#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kandoria::bake {

// An XML element or, when it has no name, a run of text.
struct Node {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Node> children;
  std::string text;
  std::string where;  // "file:line"

  [[nodiscard]] bool is_element() const { return !name.empty(); }
  [[nodiscard]] bool has(std::string_view key) const { return attributes.contains(key); }
  // Empty when the attribute is absent.
  [[nodiscard]] std::string attribute(std::string_view key) const;

  // Calls the visitor with this node and everything in it, in document order.
  void visit(const auto& visitor) const {
    visitor(*this);
    for (const Node& child : children) child.visit(visitor);
  }
};

Node text_node(std::string text);

// The file's root element, without comments.
Node read_xml(const std::filesystem::path& file);

std::string to_xml(const Node& node);

}  // namespace kandoria::bake
