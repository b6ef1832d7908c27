/*
 * Draws and moves the menu's ornaments. Flags and grass keep their place on the screen, while the
 * dark band lives in the room and shifts its drawing to follow the view.
 */
#include "match_frame/menu_decoration.h"

#include <string>

#include "assets/match_frame.h"

namespace kandoria {
namespace {

constexpr Vec2 kWinTotalOffset{-4, -8};
constexpr Angle kWidestSway = 10_deg;
constexpr Range kSwaySpeed{0.04, 0.06};  // degrees a frame

}  // namespace

Flag::Flag(Slot slot) : Fixture("obj_banderin", spr_banderin), soy(slot) {}

void Flag::draw_on_screen(Canvas& canvas) {
  draw_self(canvas);
  if (!in_play()) return;
  canvas.text(font0, std::to_string(state().puntaje[soy]), position + kWinTotalOffset);
}

Grass::Grass(Angle lean) : Fixture("obj_grass", spr_grass), anguloinicial(lean) {}

void Grass::created() {
  // A random first direction and speed for each tuft keep the grass from swaying in step.
  sentido = random().one_in(2);
  velocidad = {random().real(kSwaySpeed)};
}

void Grass::step() {
  // The difference runs back and forth between about -10 and 10 degrees, turning once it reaches
  // either limit. At 0.05 degrees a frame, one full swing of 20 degrees takes some 400 frames.
  angulodiferencia += sentido ? -velocidad : velocidad;
  if (angulodiferencia <= -kWidestSway) sentido = false;
  if (angulodiferencia >= kWidestSway) sentido = true;
  angle = anguloinicial - angulodiferencia;
}

void DarkBand::created() {
  sprite = &spr_negro_transparente;
  scale.x = kScreen.width() / sprite->size().x;
  alpha = 0.5;
  depth = layer::kScenery;
}

void DarkBand::draw(Canvas& canvas) {
  // Only the band's own y matters; its x is replaced by the middle of the shown view.
  canvas.sprite(*sprite, {room().shown_view().x + kScreen.centre().x, position.y}, look());
}

}  // namespace kandoria
