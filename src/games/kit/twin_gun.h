#pragma once

#include "games/kit/player.h"

namespace kandoria {

// What a weapon pickup lends a player for a while: two parallel shots at every volley.
class TwinGun {
 public:
  // The shots appear `muzzle_distance` from the owner's centre.
  TwinGun(const Player& owner, double muzzle_distance, double impulse)
      : owner_(owner), distancia(muzzle_distance), impulse_(impulse) {}

  [[nodiscard]] bool armed() const { return relojdisparando > 0; }

  // Starts the time afresh; nothing adds up.
  void arm() { relojdisparando = kWeaponFrames; }

  // Once in every step.
  void run_down() {
    if (armed()) --relojdisparando;
  }

  template <class Shot>
  void fire_if_armed() const {
    if (!armed()) return;
    for (const Angle side : {kMuzzleSpread, -kMuzzleSpread}) {
      const Vec2 muzzle = owner_.position + polar(distancia, owner_.angle + side);
      owner_.create<Shot>(muzzle, owner_.slot())
          .body()
          .apply_impulse(polar(impulse_, owner_.angle));
    }
  }

 private:
  static constexpr int kWeaponFrames = 90;
  static constexpr Angle kMuzzleSpread = 20_deg;

  const Player& owner_;
  double distancia;
  double impulse_;
  int relojdisparando = 0;
};

}  // namespace kandoria
