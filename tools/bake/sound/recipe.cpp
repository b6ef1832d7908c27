/*
 * Parses a recipe into layers and global settings, from top to bottom. The first word of a
 * statement either names a source, which opens a layer, or sets something for the whole recipe.
 * Within a layer, each word is looked up in a table whose handler takes its own arguments and
 * leaves the rest. A finished layer is checked at once, against the settings read so far, so the
 * order of lines matters.
 */
#include "bake/sound/recipe.h"

#include <map>
#include <sstream>
#include <string>

#include "bake/sound/words.h"

namespace kandoria::bake::sound {
namespace {

// Limits for the values in a recipe. Later stages rely on some of them, such as frequencies above
// zero for the ratios in `frequency_at`.
constexpr Range kHertz{1, 18000};
constexpr Range kMoment{0, 120};
constexpr Range kDuration{0.005, 120};
constexpr Range kDecibels{-60, 24};
constexpr Range kSemitones{-60, 60};
constexpr Range kFraction{0, 1};
constexpr Range kCount{1, 500};
constexpr Range kWobbleRate{0.01, 2000};
constexpr int kStepsPerBeat = 4;
// About 0.4 times the amplitude of a full stroke.
constexpr double kSoftStrokeGain = -8;

const std::map<std::string, Source> kSources{
    {"sine", Source::kSine}, {"triangle", Source::kTriangle}, {"square", Source::kSquare},
    {"saw", Source::kSaw},   {"pluck", Source::kPluck},       {"mallet", Source::kMallet},
    {"bell", Source::kBell}, {"noise", Source::kNoise},       {"crackle", Source::kCrackle},
};

// The three lowest resonances of the mouth.
const std::map<std::string, std::array<double, 3>> kVowels{
    {"a", {850, 1300, 2800}}, {"e", {520, 2000, 2750}}, {"i", {320, 2500, 3200}},
    {"o", {520, 900, 2700}},  {"u", {340, 750, 2500}},  {"m", {250, 1100, 2200}},
};

// Builds one curve for each formant, with a point for each vowel.
void read_vowels(Words& words, Layer& layer) {
  std::vector<std::array<double, 3>> vowels;
  while (words.more() && kVowels.contains(words.peek())) vowels.push_back(kVowels.at(words.take()));
  if (vowels.empty()) words.fail("a, e, i, o, u or m must follow \"vowel\"");
  // Dividing by the size lowers the resonances of a larger mouth: at size 2, the 850 Hz of "a"
  // becomes 425 Hz.
  const double size = words.value_or(1, {0.3, 3});
  for (std::size_t formant = 0; formant < layer.formants.size(); ++formant) {
    // A second "vowel" replaces the first. Appending would put the points out of order, which the
    // curve lookup can't take.
    layer.formants[formant] = {};
    for (std::size_t i = 0; i < vowels.size(); ++i) {
      // Each vowel sits in the middle of its share: two are at 0.25 and 0.75. The curve holds its
      // end values, so the first quarter is steady, the middle glides and the last quarter is
      // steady again.
      const double progress = (i + 0.5) / vowels.size();
      layer.formants[formant].points.push_back({progress, vowels[i][formant] / size});
    }
  }
}

// The notes of a chord such as C4+E4 share one start. The step is left for the caller to advance,
// once for the whole chord.
void read_chord(Words& words, Layer& layer) {
  std::istringstream chord(words.take());
  for (std::string note; std::getline(chord, note, '+');) {
    layer.strokes.push_back({.start = layer.steps, .pitch = words.checked(note, kHertz)});
  }
}

// Reads one word per step: "C4 - - E4" gives a stroke at 0 of length 3 and one at 3 of length 1,
// four steps in all. Counting goes on from `layer.steps`, so a further pattern on the layer
// follows the earlier one.
void read_notes(Words& words, Layer& layer) {
  while (words.more()) {
    if (words.take_if("|")) continue;
    if (words.take_if("-")) {
      for (Stroke& stroke : layer.strokes) {
        // Only strokes that end right here grow, which lengthens all notes of a chord together.
        // After a rest none ends here, so "-" is then one more rest.
        if (stroke.start + stroke.length == layer.steps) ++stroke.length;
      }
    } else if (!words.take_if(".")) {
      // The part before the first "+" decides whether this is a note or chord. Another word ends
      // the tune and stays unread for `read_layer`.
      if (!parse_value(words.peek().substr(0, words.peek().find('+')))) break;
      read_chord(words, layer);
    }
    ++layer.steps;
  }
  // Rests alone don't count as a tune.
  if (layer.strokes.empty()) words.fail("note names such as C4 must follow \"notes\"");
}

// Each mark takes a step except "|", which is only for the eye: "x..o|x..." has strokes at 0, 3
// and 4 and lasts 8 steps. Several words in a row join into one pattern.
void read_beat(Words& words, Layer& layer) {
  while (words.more() && words.peek().find_first_not_of("xo.|") == std::string::npos) {
    for (const char mark : words.take()) {
      if (mark == 'x') layer.strokes.push_back({.start = layer.steps});
      if (mark == 'o') layer.strokes.push_back({.start = layer.steps, .gain = kSoftStrokeGain});
      if (mark != '|') ++layer.steps;
    }
  }
  if (layer.strokes.empty()) words.fail("a pattern such as x..o must follow \"beat\"");
}

void read_fm(Words& words, Layer& layer) {
  layer.fm_ratio = words.value({0.01, 32});
  layer.fm_depth = words.curve({0, 30});
}

void read_repeat(Words& words, Layer& layer) {
  // Braces fix the reading order from left to right, which a call with parentheses would not.
  // "repeat 4 0.1 -2 -3" makes four soundings 0.1 s apart, each 2 semitones lower and 3 dB quieter
  // than the one before.
  layer.repeat = {static_cast<int>(words.value(kCount)), words.value({0, 30}),
                  words.value_or(0, kSemitones), words.value_or(0, kDecibels)};
}

// Handlers must take their arguments in the order they are written, since whatever they leave is
// looked up here as the next word.
const std::map<std::string, void (*)(Words&, Layer&)> kLayerWords{
    {"for", [](Words& w, Layer& l) { l.length = w.value(kDuration); }},
    {"at", [](Words& w, Layer& l) { l.start = w.value(kMoment); }},
    {"gain", [](Words& w, Layer& l) { l.gain = w.value(kDecibels); }},
    {"attack", [](Words& w, Layer& l) { l.attack = w.value(kMoment); }},
    {"hold", [](Words&, Layer& l) { l.hold = true; }},
    {"drone", [](Words&, Layer& l) { l.drone = true; }},
    {"shape", [](Words& w, Layer& l) { l.shape = w.curve(kFraction); }},
    {"tremolo",
     [](Words& w, Layer& l) {
       l.tremolo = {w.value(kWobbleRate), w.value(kFraction)};
     }},
    {"vibrato",
     [](Words& w, Layer& l) {
       // Depth is in semitones here, but a fraction of the level for tremolo.
       l.vibrato = {w.value(kWobbleRate), w.value({0, 36})};
     }},
    {"bend", [](Words& w, Layer& l) { l.bend = w.curve(kSemitones); }},
    {"rough",
     [](Words& w, Layer& l) {
       l.rough = w.value({0, 24});
     }},
    {"fm", read_fm},
    {"lowpass", [](Words& w, Layer& l) { l.lowpass = w.curve(kHertz); }},
    {"highpass", [](Words& w, Layer& l) { l.highpass = w.curve(kHertz); }},
    {"bandpass", [](Words& w, Layer& l) { l.bandpass = w.curve(kHertz); }},
    {"q",
     [](Words& w, Layer& l) {
       l.q = w.value({0.3, 100});
     }},
    {"vowel", read_vowels},
    {"drive",
     [](Words& w, Layer& l) {
       l.drive = w.value({0, 50});
     }},
    {"repeat", read_repeat},
    {"scatter",
     [](Words& w, Layer& l) {
       l.scatter = w.value({0, 36});
     }},
    {"notes", read_notes},
    {"beat", read_beat},
    {"times", [](Words& w, Layer& l) { l.times = static_cast<int>(w.value(kCount)); }},
};

// Refuses combinations that rendering could not handle, once the whole layer is known, so the
// words within a layer may come in different orders.
void check(const Words& words, const Layer& layer, const Recipe& recipe) {
  const bool patterned = !layer.strokes.empty();
  // "beat" leaves its strokes at pitch 0, so a sine with only a beat still needs a pitch of its
  // own.
  const bool has_tune = patterned && layer.strokes.front().pitch > 0;
  if (layer.source != Source::kNoise && layer.pitch.empty() && !has_tune) {
    words.fail("the layer needs a pitch or \"notes\"");
  }
  if (!layer.length && !patterned && !layer.drone) {
    words.fail("the layer needs \"for\", \"notes\", \"beat\" or \"drone\"");
  }
  // Rendering takes a drone's length from the recipe, and a "loop" line is sure to have set one.
  if (layer.drone && !recipe.loop) words.fail("a drone needs a \"loop\" line above it");
  if (layer.drone && (layer.length || patterned || layer.start > 0 || layer.repeat.count > 1)) {
    words.fail("a drone fills the whole loop: it takes no timing");
  }
}

Layer read_layer(Words& words, Source source) {
  Layer layer{.source = source};
  // Noise has no pitch to read, so a number right after it is refused below as an unexpected word.
  if (source != Source::kNoise && words.value_follows()) layer.pitch = words.curve(kHertz);
  while (words.more()) {
    const std::string& word = words.take();
    if (!kLayerWords.contains(word)) words.fail("unexpected \"" + word + "\" in a layer");
    kLayerWords.at(word)(words, layer);
  }
  return layer;
}

void read_statement(Words& words, Recipe& recipe) {
  const std::string& word = words.take();
  if (kSources.contains(word)) {
    recipe.layers.push_back(read_layer(words, kSources.at(word)));
    check(words, recipe.layers.back(), recipe);
  } else if (word == "level") {
    recipe.level = words.value({-24, 3});
  } else if (word == "tempo") {
    // A step is a quarter of a beat: a tempo of 120 gives 60 / 120 / 4 = 0.125 s, which is also
    // the default.
    recipe.step = 60 / words.value({10, 1000}) / kStepsPerBeat;
  } else if (word == "length" || word == "loop") {
    // The last such line wins, so "length" after "loop" turns looping off.
    recipe.loop = word == "loop";
    recipe.length = words.value({0.02, 1024});
    // Uses the tempo read so far: 16 steps at 120 are 2 s. A later "tempo" doesn't change this
    // length, though it does move the strokes, which are timed after the whole file is read.
    if (words.take_if("steps")) *recipe.length *= recipe.step;
  } else if (word == "echo") {
    recipe.echo_delay = words.value({0.001, 2});
    // Staying below 1 lets the echo die away: at 0.9 it takes 66 rounds, and `with_echo` lengthens
    // the signal by that many delays.
    recipe.echo_feedback = words.value({0.01, 0.9});
  } else if (word == "reverb") {
    recipe.reverb_time = words.value({0.05, 8});
    recipe.reverb_amount = words.value_or(0.25, kFraction);
  } else {
    words.fail("a line cannot begin with \"" + word + "\"; indent it to continue a layer");
  }
}

}  // namespace

Recipe read_recipe(const std::filesystem::path& file) {
  Words words(file);
  Recipe recipe;
  while (!words.done()) read_statement(words, recipe);
  return recipe;
}

}  // namespace kandoria::bake::sound
