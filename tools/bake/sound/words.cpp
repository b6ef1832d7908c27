/*
 * Splits a recipe into words up front, dropping comments, and then hands them out through one
 * cursor, `next_`. The first word of an unindented line is marked as opening a statement, and the
 * reading methods stop there, so a list of values cannot run into the next statement. A value is
 * tried as a number first and as a note second, then held to the caller's range.
 */
#include "bake/sound/words.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bake/sound/signal.h"

namespace kandoria::bake::sound {
namespace {

// A letter's index in kOctave is its semitone above C, the spaces standing for the black keys: A4
// is 12 * 4 + 9 = 57 semitones above C0.
std::optional<double> parse_note(std::string_view word) {
  constexpr std::string_view kOctave = "C D EF G A B";
  constexpr double kC0 = 16.3516;
  if (word.size() < 2 || word.size() > 3) return {};
  const std::size_t letter = kOctave.find(word.front());
  const int octave = word.back() - '0';
  if (letter == kOctave.npos || octave < 0 || octave > 9) return {};
  if (word.size() == 3 && word[1] != '#' && word[1] != 'b') return {};
  const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  return kC0 * from_semitones(12 * octave + static_cast<int>(letter) + accidental);
}

std::string_view before_position(std::string_view word) { return word.substr(0, word.find('@')); }

// Points with a negative progress share the room between their placed neighbours evenly.
void spread(std::vector<Curve::Point>& points) {
  // A lone point is both front and back, so it lands at 0. With both ends placed, the search below
  // always finds a placed point.
  if (points.front().progress < 0) points.front().progress = 0;
  if (points.back().progress < 0) points.back().progress = 1;
  for (std::size_t i = 1; i < points.size(); ++i) {
    std::size_t placed = i;
    while (points[placed].progress < 0) ++placed;
    // The previous point is settled by now, so each step divides what room is left: of four
    // unplaced points, the second goes 1/3 of the way from 0 to 1, and the third half of the way
    // from 1/3 to 1, at 2/3. A placed point gets the fraction 1 and stays put.
    points[i].progress =
        std::lerp(points[i - 1].progress, points[placed].progress, 1.0 / (placed - i + 1));
  }
}

}  // namespace

std::optional<double> parse_value(std::string_view word) {
  double number = 0;
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  if (error == std::errc{} && stop == end) return number;
  return parse_note(word);
}

Words::Words(const std::filesystem::path& file) : file_(file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    bool opens = !line.starts_with(' ') && !line.starts_with('\t');
    std::istringstream stream(line);
    // Only a word that starts with # begins a comment, so the note F#3 is kept whole.
    for (std::string word; stream >> word && !word.starts_with('#'); opens = false) {
      words_.push_back({word, number, opens});
    }
  }
}

bool Words::take_if(std::string_view word) {
  if (!more() || peek() != word) return false;
  take();
  return true;
}

bool Words::value_follows() const { return more() && parse_value(before_position(peek())); }

void Words::expect_value() const {
  if (!value_follows()) fail("a number must follow \"" + words_[next_ - 1].text + '"');
}

double Words::value(Range range) {
  expect_value();
  return checked(take(), range);
}

// The fallback covers a missing value only; one that is there but out of range still fails.
double Words::value_or(double fallback, Range range) {
  return value_follows() ? value(range) : fallback;
}

double Words::checked(std::string_view word, Range range) const {
  const std::optional<double> value = parse_value(word);
  // A NaN fails both comparisons, so it is refused too.
  if (value && *value >= range.least && *value <= range.most) return *value;
  std::ostringstream problem;
  problem << '"' << word << "\" is not a value from " << range.least << " to " << range.most;
  fail(problem.str());
}

Curve Words::curve(Range range) {
  expect_value();
  Curve curve;
  double reached = 0;
  while (value_follows()) {
    const std::string_view word = take();
    const std::string_view value = before_position(word);
    const bool placed = value.size() < word.size();
    if (placed) reached = checked(word.substr(value.size() + 1), {reached, 1});
    curve.points.push_back({placed ? reached : -1, checked(value, range)});
  }
  spread(curve.points);
  return curve;
}

void Words::fail(const std::string& problem) const {
  const int line = next_ == 0 ? 1 : words_[next_ - 1].line;
  throw std::runtime_error(file_.string() + ':' + std::to_string(line) + ": " + problem);
}

}  // namespace kandoria::bake::sound
