/*
 * Reads and writes whole files in binary, so that no line ending is changed, and lists a folder by
 * extension.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kandoria::bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string(), "cannot be read");
  std::ostringstream contents;
  contents << in.rdbuf();
  return std::move(contents).str();
}

void write_file(const fs::path& file, std::string_view contents) {
  if (fs::exists(file) && read_file(file) == contents) return;
  fs::create_directories(fs::absolute(file).parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushing inside the test brings out a failure that buffering would otherwise hide until the
  // destructor.
  if (!(out << contents << std::flush)) throw SourceError(file.string(), "cannot be written");
}

std::vector<fs::path> files_in(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // A directory iterator has no set order; sorting makes the output repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace kandoria::bake
