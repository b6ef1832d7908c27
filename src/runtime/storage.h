#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include "runtime/host.h"

namespace kandoria {

// Files in a folder. A write replaces its file in one step, so a crash leaves the old contents or
// the new. The first write that fails is reported on stderr, and none of them stops the game.
class FolderStorage final : public Storage {
 public:
  explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
  void write(std::string_view name, std::string_view text) override;

 private:
  std::filesystem::path folder_;
  bool failure_reported_ = false;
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
