#pragma once

#include <iosfwd>

namespace kandoria::playtest {

// Times a storm of 1,500 particles over a backdrop, without and with rendering, as a line of JSON.
void bench(std::ostream& line);

}  // namespace kandoria::playtest
