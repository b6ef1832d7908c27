/*
 * Reads commands a line at a time and lets each act on one session that lasts until the input
 * ends. Each line gets one line of JSON back: the state of the room after the command, or an
 * error, after which the next line is read as usual. Sounds and requests gather in the session's
 * recorder until a report has carried them, so a report holds those since the report before it.
 */
#include "playtest/drive.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "runtime/sdl/offscreen.h"

namespace kandoria::playtest {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

template <class T>
T number(const std::string& word, T least = std::numeric_limits<T>::lowest(),
         T most = std::numeric_limits<T>::max()) {
  T value{};
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be the number: "12x" stops before its end and is refused, as is 300 for a
  // key, whose range is 0 to 255. The range test is negated so that a NaN, which fails every
  // comparison, is refused too.
  if (error != std::errc{} || stop != end || !(value >= least && value <= most)) {
    throw std::runtime_error("not a number in range: " + word);
  }
  return value;
}

Key key_code(const std::string& word) { return static_cast<Key>(number(word, 0, 255)); }

template <class T>
Json describe(const PerSlot<T>& values) {
  return std::vector<std::int64_t>(std::begin(values.values), std::end(values.values));
}

Json describe(const SharedState& state) {
  return {{"juego", state.juego ? 1 : 0},
          {"gano", state.gano},
          {"jugadores", state.jugadores},
          {"sonido", state.sonido ? 1 : 0},
          {"juegoazar", state.juegoazar},
          {"pedirestrellas", state.pedirestrellas},
          {"puntajeparcial", describe(state.puntajeparcial)},
          {"perdio", describe(state.perdio)},
          {"puntaje", describe(state.puntaje)}};
}

Json describe(const Instance& instance) {
  return {{"id", instance.id()},
          {"type", instance.type()},
          {"x", instance.position.x},
          {"y", instance.position.y},
          {"vx", instance.velocity.x},
          {"vy", instance.velocity.y},
          {"angle", instance.angle.degrees},
          {"sprite", instance.sprite != nullptr ? instance.sprite->name : ""},
          {"index", instance.frame},
          {"xscale", instance.scale.x},
          {"yscale", instance.scale.y},
          {"alpha", instance.alpha}};
}

class Driver {
 public:
  explicit Driver(const SessionOptions& options) : session_(options) {}

  Json answer(const std::string& line) {
    std::istringstream stream(line);
    try {
      // Splits at white space. A blank line gives no words and so ends as an unknown command.
      obey(Words(std::istream_iterator<std::string>(stream), {}));
    } catch (const std::runtime_error& error) {
      return {{"error", error.what()}};
    }
    Json answer = report();
    // Cleared only once the report has copied the lists. An error returns earlier, so what was
    // recorded by then waits for the next report.
    session_.recorder().clear();
    return answer;
  }

  void close() { session_.engine().suspend(); }

 private:
  void obey(const Words& words) {
    const auto is = [&](std::string_view name, std::size_t arguments) {
      // The count is compared first, which keeps front() from being called on an empty list. "step
      // 5" is two words and matches one argument; "step" alone matches nothing and falls through
      // to the error.
      return words.size() == arguments + 1 && words.front() == name;
    };
    if (is("step", 1)) {
      session_.step(number(words[1], 0));
    } else if (is("down", 1)) {
      session_.input().key_down(key_code(words[1]));
    } else if (is("up", 1)) {
      session_.input().key_up(key_code(words[1]));
    } else if (is("touch", 3)) {
      touch(number<FingerId>(words[1]), {number<double>(words[2]), number<double>(words[3])});
    } else if (is("lift", 1)) {
      session_.input().finger_up(number<FingerId>(words[1]));
    } else if (is("play", 2)) {
      play(number(words[1], 1, SharedState::cantidadjuegos),
           number(words[2], kMinPlayers, kMaxPlayers));
    } else if (is("shot", 1)) {
      shoot(words[1]);
    } else if (!words.empty() && words.front() == "pilots") {
      hand_to_pilots(std::span(words).subspan(1));
    } else {
      throw std::runtime_error("unknown command, or the wrong number of arguments");
    }
  }

  // A finger that is down already moves, and one that is not lands.
  void touch(FingerId finger, Vec2 at) {
    session_.input().finger_moved(finger, at);
    session_.input().finger_down(finger, at);
  }

  void play(int game_number, int players) {
    if (!session_.menu_reached()) throw std::runtime_error("the menu has not been reached");
    session_.play(game_number, players);
  }

  void hand_to_pilots(std::span<const std::string> numbers) {
    std::vector<Slot> slots;
    // "pilots 1 3" names two seats. "pilots none" and a bare "pilots" both pass on an empty list,
    // while "none" beside other words is refused as a number. The list is complete before the
    // session sees it, so a bad word leaves the pilots as they were.
    if (numbers.size() != 1 || numbers.front() != "none") {
      for (const std::string& word : numbers) slots.push_back({number(word, 1, kMaxPlayers)});
    }
    session_.set_pilots(slots);
  }

  void shoot(const std::string& file) {
    // Made at the first shot and then kept, so a run without shots needs no renderer.
    if (!screen_) screen_.emplace(sdl::find_assets());
    screen_->render(session_.engine().picture());
    screen_->save_png(file);
  }

  Json report() {
    const Room& room = session_.room();
    Json instances = Json::array();
    for (const Instance& instance : room.all<Instance>()) {
      if (!instance.type().empty()) instances.push_back(describe(instance));
    }
    return {{"room", room.name()},
            {"frame", room.frames_run()},
            {"view", {room.shown_view().x, room.shown_view().y}},
            {"shared", describe(session_.state())},
            {"sounds", session_.recorder().sounds},
            {"requests", session_.recorder().requests},
            {"instances", std::move(instances)}};
  }

  Session session_;
  std::optional<sdl::Offscreen> screen_;
};

}  // namespace

void drive(const SessionOptions& options, std::istream& commands, std::ostream& answers) {
  Driver driver(options);
  for (std::string line; std::getline(commands, line);) {
    // An error can echo a word of the command, and dump would by default throw on bytes that are
    // not UTF-8; here they are replaced. The flush matters to a caller that waits for each answer
    // before it sends the next command.
    answers << driver.answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
            << std::flush;
  }
  driver.close();
}

}  // namespace kandoria::playtest
