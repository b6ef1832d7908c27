/*
 * Gives the falling body a wide circle that removes arrows as it meets them, and leaves one blood
 * particle behind at each step.
 */
#include "games/11_arqueros/dead_archer.h"

#include "assets/effects.h"
#include "effects/particles.h"
#include "games/11_arqueros/arrow.h"
#include "games/kit/spin.h"

namespace kandoria::arqueros {
namespace {

constexpr double kTorque = 50;
constexpr double kRadius = 62;  // reaches every arrow that was stuck in the archer

}  // namespace

void DeadArcher::created() {
  frame = 0;
  add_body({.shape = Shape::circle(kRadius), .inertia = inertia_for(kTorque, 7_deg)});
  // Whose arrow it is does not matter, nor whether it was stuck in this archer.
  senses<obj_colisionador_flecha>().then([](Arrow& arrow) { arrow.remove(); });
  tumble_either_way(*this, kTorque);
}

void DeadArcher::step() { create<Particle>(position, obj_particulaslentas, spr_part_sangre); }

}  // namespace kandoria::arqueros
