#include "runtime/storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace kandoria {
namespace {

TEST(FolderStorage, AFailedWriteKeepsTheOldFileAndIsReportedOnce) {
  std::string name = testing::TempDir() + "kandoria-XXXXXX";
  const std::filesystem::path folder = mkdtemp(name.data());
  FolderStorage storage(folder);
  EXPECT_EQ(storage.read("a.ini"), std::nullopt);
  storage.write("a.ini", "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

  testing::internal::CaptureStderr();
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::filesystem::create_symlink("/dev/full", folder / "a.ini.new");
    storage.write("a.ini", "new");
  }
  EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
  EXPECT_EQ(storage.read("a.ini"), "old");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kandoria
