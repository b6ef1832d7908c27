#pragma once

// What the engine asks of the machine it runs on. The window and the playtest tool each bring
// their own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/assets.h"

namespace kandoria {

enum class Platform { kDesktop, kAndroid };

class System {
 public:
  virtual ~System() = default;

  [[nodiscard]] virtual Platform platform() const = 0;
  // The user interface's language code, such as "es"; empty when unknown.
  [[nodiscard]] virtual std::string language() const = 0;
  virtual void minimize() = 0;
  // An address without a scheme names a file in the assets' folder.
  virtual void open_url(std::string_view address) = 0;
};

// Interstitial advertisements. As it stands it is a machine with no provider: nothing ever loads.
class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void initialize() {}
  virtual void load() {}
  [[nodiscard]] virtual bool loaded() const { return false; }
  virtual void show() {}
};

// One playing of a sound.
enum class Voice : std::uint64_t { kNone };

class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void start(Voice voice, const Sound& sound, bool looped, double gain) = 0;
  // The voice may have ended already, here and in set_gain.
  virtual void stop(Voice voice) = 0;
  virtual void set_gain(Voice voice, double gain) = 0;
};

// The user's small text files.
class Storage {
 public:
  virtual ~Storage() = default;

  [[nodiscard]] virtual std::optional<std::string> read(std::string_view name) const = 0;
  virtual void write(std::string_view name, std::string_view text) = 0;
};

struct Host {
  System& system;
  Advertising& advertising;
  Speaker& speaker;
  Storage& storage;
};

}  // namespace kandoria
