#pragma once

#include "runtime/host.h"

namespace kandoria {

// Advertisements exist only on Android.

inline void start_advertising(const Host& host) {
  if (host.system.platform() != Platform::kAndroid) return;
  host.advertising.initialize();
  host.advertising.load();
}

// Shows one if it is loaded, and otherwise asks for one to show next time.
inline void offer_advertisement(const Host& host) {
  if (host.system.platform() != Platform::kAndroid) return;
  if (host.advertising.loaded()) {
    host.advertising.show();
  } else {
    host.advertising.load();
  }
}

}  // namespace kandoria
