#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/host.h"

namespace kandoria {

// One section of an INI file whose values are numbers.
struct IniSection {
  struct Entry {
    std::string key;
    double value = 0;
  };

  const char* file;
  const char* name;

  // Nothing if the file or the key is missing, or the value is not a finite number.
  [[nodiscard]] std::optional<double> read(const Storage& storage, const std::string& key) const;

  // Sets the entries and writes the file anew. Its other sections and keys stay, each with the
  // comments just above it; spacing comes out plain, and a comment below the last key, a line that
  // holds no key, and the repeats of a key are dropped. What reads as missing or cannot be parsed
  // gives way to the entries alone.
  void write(Storage& storage, const std::vector<Entry>& entries) const;
};

}  // namespace kandoria
