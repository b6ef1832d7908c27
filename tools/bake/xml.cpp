/*
 * Reads XML into a tree of nodes with GLib's markup parser, and turns such a tree back into text.
 * The parser calls the three handlers in document order, and they share one Parse: opening an
 * element pushes it on a stack, text joins the element on top, and closing moves the top into its
 * parent. The bottom entry stands for the document, so the root ends up as its child.
 */
#include "bake/xml.h"

#include <glib.h>

#include <utility>

#include "bake/files.h"

namespace kandoria::bake {
namespace {

struct Parse {
  std::string file;
  // The braces hold a count here: one empty node.
  std::vector<Node> open{1};  // the document, then the elements that are not closed yet

  [[nodiscard]] std::string where(GMarkupParseContext* context) const {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    return file + ":" + std::to_string(line);
  }
};

void open_element(GMarkupParseContext* context, const char* name, const char** keys,
                  const char** values, void* data, GError** error) {
  auto& parse = *static_cast<Parse*>(data);
  Node element{.name = name, .where = parse.where(context)};
  for (; *keys; ++keys, ++values) {
    if (!element.attributes.emplace(*keys, *values).second) {
      // Setting the error stops the parse, so it does not matter that the element is never pushed.
      g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_PARSE, "%s is given twice", *keys);
      return;
    }
  }
  parse.open.push_back(std::move(element));
}

void close_element(GMarkupParseContext*, const char*, void* data, GError**) {
  auto& open = static_cast<Parse*>(data)->open;
  // Taken off before it is added, since only then is its parent at the back.
  Node element = std::move(open.back());
  open.pop_back();
  open.back().children.push_back(std::move(element));
}

void add_text(GMarkupParseContext*, const char* text, gsize length, void* data, GError**) {
  static_cast<Parse*>(data)->open.back().children.push_back(text_node({text, length}));
}

std::string escaped(const std::string& text) {
  g_autofree char* result = g_markup_escape_text(text.c_str(), -1);
  return result;
}

}  // namespace

std::string Node::attribute(std::string_view key) const {
  const auto found = attributes.find(key);
  return found == attributes.end() ? "" : found->second;
}

Node text_node(std::string text) { return {.text = std::move(text)}; }

Node read_xml(const std::filesystem::path& file) {
  // The handlers left out stay null, which is why comments vanish.
  static constexpr GMarkupParser kParser{open_element, close_element, add_text};
  const std::string source = read_file(file);
  Parse parse{file.string()};
  g_autoptr(GMarkupParseContext) context =
      g_markup_parse_context_new(&kParser, G_MARKUP_TREAT_CDATA_AS_TEXT, &parse, nullptr);
  g_autoptr(GError) error = nullptr;
  // The second call catches what only the end of the input shows, such as an element left open. It
  // is skipped after a failure, when `error` is already set.
  if (!g_markup_parse_context_parse(context, source.data(), std::ssize(source), &error) ||
      !g_markup_parse_context_end_parse(context, &error)) {
    throw SourceError(parse.where(context), error->message);
  }
  std::vector<Node>& roots = parse.open.front().children;
  if (roots.size() != 1) throw SourceError(parse.file, "needs exactly one root element");
  return std::move(roots.front());
}

// Attributes come out in the order of their keys, not that of the source, and an empty element
// still gets a closing tag.
std::string to_xml(const Node& node) {
  if (!node.is_element()) return escaped(node.text);
  std::string xml = "<" + node.name;
  for (const auto& [key, value] : node.attributes) xml += " " + key + "=\"" + escaped(value) + "\"";
  xml += ">";
  for (const Node& child : node.children) xml += to_xml(child);
  return xml + "</" + node.name + ">";
}

}  // namespace kandoria::bake
