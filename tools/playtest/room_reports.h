#pragma once

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "state/slot.h"

namespace kandoria::playtest {

// The whole of a tool that reports on rooms one at a time: the player counts named on its command
// line, or every count it knows, each reported as one JSON line as soon as it is ready. A count
// with no room ends it with an error.
template <typename Report>
int report_on_rooms(int argc, char** argv, const char* game, std::vector<int> rooms,
                    Report report) {
  if (argc > 1) rooms.clear();
  for (int i = 1; i < argc; ++i) rooms.push_back(std::atoi(argv[i]));
  for (const int players : rooms) {
    if (players < kMinPlayers || players > kMaxPlayers) {
      std::fprintf(stderr, "no %s room for %d players\n", game, players);
      return 1;
    }
    const nlohmann::json line = report(players);
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace kandoria::playtest
