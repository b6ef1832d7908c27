#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "runtime/host.h"

namespace kandoria {

// Files in a folder, which a write makes if it is missing.
//
// A write goes to a new file of its own beside the old one, which is synced and then renamed over
// it, so a crash or another copy of the game saving at once leaves one whole file or the other.
// Only regular files are read. One that exists but cannot be read, is no regular file or is larger
// than kLargestFile reads as missing and is never written in this run. Each trouble is told on
// stderr once for each file and cause, and none of them stops the game.
class FolderStorage final : public Storage {
 public:
  // The game's files hold a few hundred bytes.
  static constexpr std::size_t kLargestFile = std::size_t{64} << 10;

  // An empty folder stands for none: nothing is found there, and every write is reported.
  explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
  void write(std::string_view name, std::string_view text) override;

 private:
  void report(const std::string& trouble) const;

  std::filesystem::path folder_;
  mutable std::set<std::string, std::less<>> kept_as_they_are_;  // names of unreadable files
  mutable std::set<std::string, std::less<>> reported_;
};

// Files that last for one run.
class MemoryStorage final : public Storage {
 public:
  [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
  void write(std::string_view name, std::string_view text) override;

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace kandoria
