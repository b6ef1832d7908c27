#pragma once

#include <cstdio>
#include <string_view>

namespace kandoria {

// For a developer's temporary use. It writes only in a build with DEBUG defined.
inline void log([[maybe_unused]] std::string_view text) {
#ifdef DEBUG
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
#endif
}

}  // namespace kandoria
