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

  // Keeps whatever else the file holds.
  void write(Storage& storage, const std::vector<Entry>& entries) const;
};

}  // namespace kandoria
