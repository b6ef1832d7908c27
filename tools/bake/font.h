#pragma once

#include "bake/art.h"
#include "bake/library.h"

namespace kandoria::bake {

// Sets every printable ASCII character in the style of a <g data-font>.
FontArt draw_font(const Library& library, const Node& group);

}  // namespace kandoria::bake
