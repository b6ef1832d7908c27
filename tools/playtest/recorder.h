#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/host.h"

namespace kandoria::playtest {

// A machine that does nothing but note what the app asks of it. An advertisement is loaded as soon
// as it is asked for, and is used up by being shown.
class Recorder final : public System, public Advertising, public Speaker {
 public:
  explicit Recorder(Platform platform = Platform::kDesktop, std::string language = "en")
      : platform_(platform), language_(std::move(language)) {}

  std::vector<std::string_view> sounds;  // those started
  std::vector<std::string_view> requests;
  std::string last_address;

  void clear() {
    sounds.clear();
    requests.clear();
  }

  [[nodiscard]] Host host(Storage& storage) { return {*this, *this, *this, storage}; }

 private:
  [[nodiscard]] Platform platform() const override { return platform_; }
  [[nodiscard]] std::string language() const override { return language_; }
  void minimize() override { requests.emplace_back("minimize"); }
  void open_url(std::string_view address) override {
    requests.emplace_back("open_url");
    last_address = address;
  }

  void initialize() override { requests.emplace_back("ad_init"); }
  void load() override {
    requests.emplace_back("ad_load");
    advertisement_loaded_ = true;
  }
  [[nodiscard]] bool loaded() const override { return advertisement_loaded_; }
  void show() override {
    requests.emplace_back("ad_show");
    advertisement_loaded_ = false;
  }

  void start(Voice /*voice*/, const Sound& sound, bool /*looped*/, double /*gain*/) override {
    sounds.push_back(sound.name);
  }
  void stop(Voice /*voice*/) override {}
  void set_gain(Voice /*voice*/, double /*gain*/) override {}

  Platform platform_;
  std::string language_;
  bool advertisement_loaded_ = false;
};

}  // namespace kandoria::playtest
