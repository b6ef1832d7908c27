/*
 * Checks how writing one section rewrites a whole INI file held in memory.
 */
#include "runtime/ini.h"

#include <gtest/gtest.h>

#include "runtime/storage.h"

namespace kandoria {
namespace {

TEST(IniSection, AWriteKeepsTheOtherKeysAndTheCommentsAboveThem) {
  MemoryStorage files;
  files.write("a.ini",
              "; the user's own\n[other]\nkept = yes\n\n[kandoria]\n; loud\nsonido=1\nsonido=0\n"
              "no key here\nwins = 3\n; at the end\n");
  constexpr IniSection kSection{"a.ini", "kandoria"};
  // The repeated key is written once, at its first place, and a new key goes last. The line
  // without a key and the closing comment are dropped.
  kSection.write(files, {{"sonido", 0}, {"jugadores", 4}});
  EXPECT_EQ(files.read("a.ini"),
            "; the user's own\n\n\n[other]\nkept=yes\n\n\n[kandoria]\n\n; loud\nsonido=0\nwins=3\n"
            "jugadores=4\n");
}

}  // namespace
}  // namespace kandoria
