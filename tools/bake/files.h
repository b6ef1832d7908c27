#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kandoria::bake {

// A fault in an asset. Its text starts with "file:line", as a compiler's does.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& where, const std::string& what)
      : std::runtime_error(where + ": " + what) {}
};

std::string read_file(const std::filesystem::path& file);

// Leaves a file that already has these contents alone, so that nothing is rebuilt for it.
void write_file(const std::filesystem::path& file, std::string_view contents);

// In the order of their names.
std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder,
                                            std::string_view extension);

}  // namespace kandoria::bake
