/*
 * Names a folder after the process id, makes it on construction and removes it with its contents
 * on destruction.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace kandoria::sdl {

struct ScratchFolder {
  ScratchFolder() { create_directories(path); }
  ~ScratchFolder() { remove_all(path); }

  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("sdl-test-" + std::to_string(getpid()));
};

}  // namespace kandoria::sdl
