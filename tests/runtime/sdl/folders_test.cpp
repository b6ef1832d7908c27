/*
 * Saves a settings file under different values of XDG_DATA_HOME and HOME and looks at where it
 * lands. Each case sets both variables for its own duration, writes through the folder that
 * user_folder() picks, lists the scratch folder and empties it again. A case with nowhere to save
 * must leave no file and say so on stderr.
 */
#include "runtime/sdl/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "runtime/sdl/scratch_folder.h"
#include "runtime/storage.h"

namespace kandoria::sdl {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable, or unsets it for nullptr, for as long as it lives.
class Environment {
 public:
  Environment(const char* variable, const char* value) : variable_(variable) {
    // The old value is copied before the variable is changed, because the pointer from getenv may
    // no longer hold afterwards.
    if (const char* old = std::getenv(variable)) old_ = old;
    if (value != nullptr) {
      setenv(variable, value, 1);
    } else {
      unsetenv(variable);
    }
  }
  // A copy would restore the variable a second time, at the wrong moment.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() {
    // An engaged but empty optional string means the variable was set to nothing, which differs
    // from not being set.
    if (old_) {
      setenv(variable_, old_->c_str(), 1);
    } else {
      unsetenv(variable_);
    }
  }

 private:
  const char* variable_;
  std::optional<std::string> old_;
};

std::vector<fs::path> files_below(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Paths are relative to the folder, so they can be compared with the expected ones as they
    // stand.
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder));
  }
  return files;
}

// The settings land where the XDG rules say, and nowhere else: not at the root for an empty
// XDG_DATA_HOME, nor below the current folder for a relative one.
TEST(UserFolder, SettingsAreSavedWhereTheXdgRulesSay) {
  const ScratchFolder scratch;
  // The cases keep pointers into these two strings, which therefore have to outlive the table.
  const std::string own_data = (scratch.path / "data").string();
  const std::string home = (scratch.path / "home").string();
  const struct {
    const char* data_home;
    const char* home;
    const char* saved_at;  // below the scratch folder; null for nowhere
  } cases[]{
      {nullptr, home.c_str(), "home/.local/share/kandoria/a.ini"},
      {"", home.c_str(), "home/.local/share/kandoria/a.ini"},
      {"data", home.c_str(), "home/.local/share/kandoria/a.ini"},
      {own_data.c_str(), home.c_str(), "data/kandoria/a.ini"},
      {"", "", nullptr},
      {nullptr, "home", nullptr},
  };
  const fs::path before = fs::current_path();
  // With the scratch folder as the current one, a file saved below a relative path would turn up
  // in the listing.
  fs::current_path(scratch.path);
  for (const auto& [data_home, home_folder, saved_at] : cases) {
    const std::string label = std::string(data_home != nullptr ? data_home : "(unset)") + ", " +
                              (home_folder != nullptr ? home_folder : "(unset)");
    const Environment data("XDG_DATA_HOME", data_home);
    const Environment home_of_user("HOME", home_folder);
    // Captured around the write alone, and fetched before any check can print its own message.
    testing::internal::CaptureStderr();
    FolderStorage(user_folder()).write("a.ini", "[a]\nb=1\n");
    const std::string told = testing::internal::GetCapturedStderr();

    if (saved_at != nullptr) {
      EXPECT_EQ(files_below(scratch.path), std::vector<fs::path>{saved_at}) << label;
      EXPECT_EQ(told, "") << label;
    } else {
      EXPECT_EQ(files_below(scratch.path), std::vector<fs::path>{}) << label;
      EXPECT_NE(told, "") << label;
    }
    // The entries are collected first, so that nothing is deleted while the folder is being
    // iterated.
    const std::vector<fs::directory_entry> made(fs::directory_iterator(scratch.path), {});
    for (const auto& entry : made) fs::remove_all(entry);
  }
  // Leaves the scratch folder before it is destroyed and gives later tests their old working
  // folder.
  fs::current_path(before);
}

}  // namespace
}  // namespace kandoria::sdl
