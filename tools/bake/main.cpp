/*
 * Picks a job by the first argument and passes the others on as paths. The exit code is 0 on
 * success, 1 when a job throws and 2 when the arguments fit no job.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "bake/bake.h"
#include "bake/sheet.h"

namespace {

constexpr const char* kUsage =
    "usage: bake folder FOLDER BAKED HEADERS   pages, sounds and the header of one folder\n"
    "       bake tiles ASSETS BAKED HEADERS    the menu tiles of all folders\n"
    "       bake sheet FOLDER OUT.png          a contact sheet, for looking at\n";

}  // namespace

int main(int argc, char** argv) try {
  using namespace kandoria::bake;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "folder") {
    // The braces fill a Destination in the order of its fields: assets, then headers.
    bake_folder(args[1], {args[2], args[3]});
  } else if (args.size() == 4 && args[0] == "tiles") {
    bake_tiles(args[1], {args[2], args[3]});
  } else if (args.size() == 3 && args[0] == "sheet") {
    write_sheet(args[1], args[2]);
  } else {
    std::cerr << kUsage;
    return 2;
  }
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
