#pragma once

#include <string>

#include "bake/image.h"

namespace kandoria::bake {

// The image as a QOI file, a lossless format that loads several times faster than PNG.
std::string encode_qoi(const Image& image);

}  // namespace kandoria::bake
