#include "runtime/storage.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

namespace kandoria {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_to_disk(const std::filesystem::path& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return last_error();
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  std::error_code error = written ? std::error_code{} : last_error();
  if (std::fclose(file) != 0 && !error) error = last_error();
  return error;
}

}  // namespace

std::optional<std::string> FolderStorage::read(std::string_view name) const {
  const std::ifstream file(folder_ / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void FolderStorage::write(std::string_view name, std::string_view text) {
  const std::filesystem::path path = folder_ / name;
  std::filesystem::path temporary = path;
  temporary += ".new";

  std::error_code error = write_to_disk(temporary, text);
  if (!error) std::filesystem::rename(temporary, path, error);
  if (!error) return;

  if (!std::exchange(failure_reported_, true)) {
    std::cerr << "kandoria: cannot save " << path.string() << ": " << error.message() << '\n';
  }
  std::filesystem::remove(temporary, error);
}

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
  const auto file = files_.find(name);
  if (file == files_.end()) return std::nullopt;
  return file->second;
}

void MemoryStorage::write(std::string_view name, std::string_view text) {
  files_[std::string(name)] = text;
}

}  // namespace kandoria
