#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace kandoria::playtest {

// Answers each line of commands with one line of JSON. The end of the input closes the app.
void drive(const SessionOptions& options, std::istream& commands, std::ostream& answers);

}  // namespace kandoria::playtest
