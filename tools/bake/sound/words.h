#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/curve.h"

namespace kandoria::bake::sound {

struct Range {
  double least;
  double most;
};

// A number, or a note name such as C4, F#3 or Bb5 in hertz.
std::optional<double> parse_value(std::string_view word);

// Reads a recipe word by word. Every failure throws, naming the line of the last word taken.
class Words {
 public:
  explicit Words(const std::filesystem::path& file);

  bool done() const { return next_ == words_.size(); }
  // Whether the next word belongs to the statement being read: indented lines continue one.
  bool more() const { return !done() && !words_[next_].opens_statement; }
  const std::string& peek() const { return words_[next_].text; }
  const std::string& take() { return words_[next_++].text; }
  bool take_if(std::string_view word);

  bool value_follows() const;
  double value(Range range);
  double value_or(double fallback, Range range);
  double checked(std::string_view word, Range range) const;
  // One or more values, evenly spaced unless they say where they stand, as in 300@0.2.
  Curve curve(Range range);

  [[noreturn]] void fail(const std::string& problem) const;

 private:
  struct Word {
    std::string text;
    int line;
    bool opens_statement;
  };

  void expect_value() const;

  std::filesystem::path file_;
  std::vector<Word> words_;
  std::size_t next_ = 0;
};

}  // namespace kandoria::bake::sound
