#pragma once

// Reading the attributes of sprites and fonts. A bad value throws, naming its file and line.

#include <string>
#include <string_view>
#include <vector>

#include "bake/xml.h"
#include "runtime/geometry.h"

namespace kandoria::bake {

bool is_identifier(std::string_view name);

// One or more identifiers with spaces between them.
std::vector<std::string> read_names(const Node& element, const std::string& key);
std::string read_name(const Node& element, const std::string& key);

// Left, top, width and height.
Rect read_rect(const Node& element, const std::string& key);
double read_size(const Node& element, const std::string& key);

// A group that holds the content and passes the element's looks on to it.
Node styled_like(const Node& element, std::vector<Node> content);

}  // namespace kandoria::bake
