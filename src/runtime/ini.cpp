/*
 * Reads and writes numbers in one section of an INI file in the user's storage. Both ways parse
 * the whole file afresh, so nothing is cached and a write can keep the rest.
 */
#include "runtime/ini.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace kandoria {
namespace {

void load(CSimpleIniA& ini, const Storage& storage, const char* file) {
  std::string text = storage.read(file).value_or("");
  std::ranges::replace(text, '\0', ' ');  // the parser would stop there, and lose every later key
  // After a failed parse the file counts as empty.
  if (ini.LoadData(text) != SI_OK) ini.Reset();
}

std::optional<double> parse_number(std::string_view text) {
  // The size test keeps a lone quote from serving as both ends.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so 12abc would pass as 12 without
  // the test of stop. It also accepts inf and nan.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string format_number(double value) {
  std::ostringstream text;
  // With this many digits the text reads back as the same double.
  text << std::setprecision(std::numeric_limits<double>::max_digits10) << value;
  return text.str();
}

}  // namespace

std::optional<double> IniSection::read(const Storage& storage, const std::string& key) const {
  CSimpleIniA ini;
  load(ini, storage, file);
  return parse_number(ini.GetValue(name, key.c_str(), ""));
}

void IniSection::write(Storage& storage, const std::vector<Entry>& entries) const {
  CSimpleIniA ini;
  load(ini, storage, file);
  ini.SetSpaces(false);
  for (const auto& [key, value] : entries) {
    ini.SetValue(name, key.c_str(), format_number(value).c_str());
  }
  std::string text;
  if (ini.Save(text) == SI_OK) storage.write(file, text);
}

}  // namespace kandoria
