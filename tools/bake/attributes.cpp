/*
 * Reads attribute values as lists of names or numbers and checks them before use. Each reader
 * splits the text with list_of, which gives an empty list for malformed text, so one check of the
 * list covers both missing and malformed values. A failed check goes to reject, which throws with
 * the element's place, the key, what was wanted and what was found.
 */
#include "bake/attributes.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>

#include "bake/files.h"

namespace kandoria::bake {
namespace {

// At two pixels a unit, this is the largest texture that every graphics card takes.
constexpr int kLargestSize = 4096;

// Empty unless the whole text is a list of such values.
template <class T>
std::vector<T> list_of(std::string text) {
  // Commas count as spaces, so "0,0,10,20" and "0 0 10 20" read the same.
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::vector<T> values{std::istream_iterator<T>(in), {}};
  // Reading stops early at a bad value. In "1 2x" the numbers 1 and 2 are read, the x stops the
  // stream before its end, and the whole list is dropped.
  if (!in.eof()) values.clear();
  return values;
}

bool is_size(double value) { return value > 0 && value <= kLargestSize; }

[[noreturn]] void reject(const Node& element, const std::string& key, const std::string& wanted) {
  throw SourceError(element.where,
                    key + " must be " + wanted + ", not \"" + element.attribute(key) + "\"");
}

}  // namespace

bool is_identifier(std::string_view name) {
  // The parameter is an unsigned char because isalnum is undefined for negative values, which a
  // plain char may hold.
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return !name.empty() && std::ranges::all_of(name, allowed) && !std::isdigit(name.front());
}

std::vector<std::string> read_names(const Node& element, const std::string& key) {
  auto names = list_of<std::string>(element.attribute(key));
  if (names.empty() || !std::ranges::all_of(names, is_identifier)) {
    reject(element, key, "names of letters, digits and underscores");
  }
  return names;
}

std::string read_name(const Node& element, const std::string& key) {
  const auto names = read_names(element, key);
  if (names.size() != 1) reject(element, key, "one name");
  return names.front();
}

Rect read_rect(const Node& element, const std::string& key) {
  const auto numbers = list_of<double>(element.attribute(key));
  // Left and top may be negative, but width and height must be above 0 and at most 4096.
  if (numbers.size() != 4 || !is_size(numbers[2]) || !is_size(numbers[3])) {
    reject(element, key,
           "left, top, width and height (up to " + std::to_string(kLargestSize) + ")");
  }
  return Rect::at({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

double read_size(const Node& element, const std::string& key) {
  const auto numbers = list_of<double>(element.attribute(key));
  if (numbers.size() != 1 || !is_size(numbers[0])) reject(element, key, "a positive number");
  return numbers.front();
}

Node styled_like(const Node& element, std::vector<Node> content) {
  Node group{"g", element.attributes, std::move(content), {}, element.where};
  // The id stays with the original element, as a group made for each frame would otherwise repeat
  // it.
  group.attributes.erase("id");
  return group;
}

}  // namespace kandoria::bake
