#include "bake/sound/mix.h"

#include "bake/sound/filters.h"
#include "bake/sound/master.h"
#include "bake/sound/note.h"

namespace kandoria::bake::sound {
namespace {

constexpr double kScatterDelay = 0.7;  // of the gap between two repeats, at most

// The layer's pattern, played `times` times. A layer without a pattern is a single stroke.
std::vector<Stroke> strokes_of(const Layer& layer) {
  if (layer.strokes.empty()) return {Stroke{}};
  std::vector<Stroke> strokes;
  for (int time = 0; time < layer.times; ++time) {
    for (Stroke stroke : layer.strokes) {
      stroke.start += time * layer.steps;
      strokes.push_back(stroke);
    }
  }
  return strokes;
}

Signal render_layer(const Layer& layer, const Recipe& recipe, Random& random) {
  if (layer.drone) return render_note(layer, {seconds(samples(*recipe.length))}, random);
  const Repeat& repeat = layer.repeat;
  Signal track;
  for (const Stroke& stroke : strokes_of(layer)) {
    const double length = layer.length.value_or(stroke.length * recipe.step);
    for (int i = 0; i < repeat.count; ++i) {
      const double late = i > 0 && layer.scatter > 0 ? kScatterDelay * std::abs(random()) : 0;
      const double start = layer.start + stroke.start * recipe.step + (i + late) * repeat.gap;
      const double transpose = from_semitones(i * repeat.interval + layer.scatter * random());
      add(track, render_note(layer, {length, stroke.pitch, transpose}, random),
          from_decibels(stroke.gain + i * repeat.gain), samples(start));
    }
  }
  return track;
}

// Whatever rings on past the end of a loop is heard at its start.
Signal wrapped(const Signal& signal, std::size_t length) {
  Signal loop(length);
  for (std::size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
  return loop;
}

}  // namespace

Signal mix(const Recipe& recipe) {
  Signal sum;
  unsigned seed = 0;
  for (const Layer& layer : recipe.layers) {
    Random random(++seed);
    const Signal track = render_layer(layer, recipe, random);
    // Every layer starts out equally loud, whatever its filters took, so gains mean what they say.
    if (const double measured = loudness(track); measured > 0) {
      add(sum, track, from_decibels(layer.gain) / measured);
    }
  }
  if (recipe.echo_delay > 0) sum = with_echo(sum, recipe.echo_delay, recipe.echo_feedback);
  if (recipe.reverb_time > 0) sum = with_reverb(sum, recipe.reverb_time, recipe.reverb_amount);
  if (recipe.loop) return wrapped(sum, samples(*recipe.length));
  if (recipe.length) sum.resize(samples(*recipe.length));
  return sum;
}

}  // namespace kandoria::bake::sound
