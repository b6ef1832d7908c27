#include "assets/21_aviones.h"
#include "effects/solids.h"
#include "games/21_aviones/animals.h"
#include "games/21_aviones/pickups.h"
#include "games/21_aviones/plane.h"
#include "games/21_aviones/platform.h"
#include "rooms/layouts.h"

namespace kandoria::aviones {
namespace {

constexpr double kGravity = 0.125;

// Both reach well past the open sides, for a plane that glides out during the freeze.
constexpr Rect kCeiling{-600, -100, 1880, 48};  // low enough to keep the health bars in sight
constexpr Rect kFloor{-600, 668, 1880, 820};

// They step back as they go up, so that no plane takes off into the one above, and none is so near
// a button that a plane could jam between the two.
constexpr PerSlot<Vec2> kPlatforms{
    {{400, 550}, {880, 550}, {1030, 220}, {250, 220}, {310, 385}, {970, 385}}};

void place_animals(Room& room) {
  constexpr Vec2 kFacingLeft{-1, 1};
  room.create<Horse>({600, 650});
  room.create<Cow>({800, 648});
  room.create<Cow>({930, 656}).scale = kFacingLeft;
  room.create<Hen>({310, 648});
  room.create<Hen>({356, 660});
  room.create<Hen>({420, 652}).scale = kFacingLeft;
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_aviones});
  room.physics().gravity = {0, kGravity};
  place_wall(room, kCeiling);
  place_wall(room, kFloor);
  place_animals(room);
  for (const Slot slot : slots_in_play(players)) {
    room.create<Plane>(kPlatforms[slot] - Vec2{0, StartPlatform::kSize.y / 2 + Plane::kWheelDepth},
                       slot);
    room.create<StartPlatform>(kPlatforms[slot]);
  }
  room.create<Controller>({});
}

}  // namespace kandoria::aviones
