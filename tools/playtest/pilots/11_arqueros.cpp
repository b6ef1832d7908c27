/*
 * Looks for a draw at whose end the bow's angle and the charge together bring the arrow near the
 * victim. With the button up it tries one random draw length per call and presses if that would
 * hit. With it down that length is forgotten, and each call tests the shot afresh.
 */
#include <algorithm>
#include <vector>

#include "effects/solids.h"
#include "games/11_arqueros/archer.h"
#include "games/11_arqueros/arrow.h"
#include "playtest/thrower_pilot.h"

namespace kandoria::arqueros {
namespace {

// Starts to draw so that charge and turning bow will suit its victim together, and lets go then.
class ArcherPilot final : public playtest::ThrowerPilot<Archer> {
 public:
  explicit ArcherPilot(const Seat& seat) : ThrowerPilot(seat) {
    // Copied once, so the walls must be in the room before the pilot is made, and later changes go
    // unseen.
    for (const Wall& wall : room().all<Wall>()) walls_.push_back(wall.bounds());
  }

 private:
  static constexpr double kCloseEnough = 35;
  static constexpr int kShortestDraw = 15;
  static constexpr int kFullDraw = Archer::kFullCharge / Archer::kChargeStep;
  static constexpr int kLongestDraw = kFullDraw + 90;  // a whole turn at full charge

  bool wants_button_down() override {
    const auto* self = own<Archer>();
    const Archer* rival = victim();
    if (self == nullptr || rival == nullptr) return false;

    const auto would_hit = [&](int frames_on, int frames_drawn) {
      // Past full charge, further frames only turn the bow.
      const int charge =
          std::min(self->charge() + Archer::kChargeStep * frames_drawn, Archer::kFullCharge);
      const Angle aim = self->aim() + self->turn() * frames_on;
      const Vec2 velocity = polar(charge * Archer::kImpulsePerCharge / Arrow::kMass, aim);
      return miss(self->position + polar(Archer::kReach, aim), velocity, rival->position) <
             kCloseEnough;
    };
    // The limit lets go even when no shot would hit.
    if (button_down()) return frames_unchanged() <= kLongestDraw && !would_hit(kLead, kLead);
    const int draw = random().whole(kShortestDraw, kFullDraw);
    // For a draw of 20 the bow turns for kLead + 20 frames but charges for only 20.
    return would_hit(kLead + draw, draw);
  }

  [[nodiscard]] bool in_the_way(Vec2 point) const override {
    return std::ranges::any_of(walls_, [point](const Rect& wall) { return wall.contains(point); });
  }

  std::vector<Rect> walls_;
};

const playtest::PilotOfGame<ArcherPilot> kPilot(11);

}  // namespace
}  // namespace kandoria::arqueros
