/*
 * Puts a button for each slot at the edge of the screen, serving at once as touch area, score
 * display and solid obstacle. Each registers a virtual key for its slot, so touch and keyboard are
 * read alike through input().held(). Drawing takes the player count, losses and scores from the
 * shared state. The first slot's button also sees to the small menu button.
 */
#include "match_frame/player_button.h"

#include <algorithm>
#include <cstdlib>

#include "assets/match_frame.h"

namespace kandoria {
namespace {

constexpr Vec2 kKeyAreaSize{250, 200};
constexpr double kCornerRadius = 140;
constexpr double kSideRadius = 100;
constexpr Vec2 kMenuButtonPlace{640, 32};
constexpr Vec2 kMenuKeyAreaSize{100, 100};

// The place is the centre of the disc, in a corner or halfway up a side, and the lights are
// offsets from it. They light up in the order listed.
struct ButtonSlot {
  TypeName type;
  Vec2 place;
  Vec2 key_area;  // its top left corner
  std::array<Vec2, 4> lights;
  Angle light_angle;
};

// clang-format off
constexpr PerSlot<ButtonSlot> kButtons{{
    {"obj_boton_p1", {0, 720},    {0, 518},    {{{23.25, -21}, {90, -21}, {23.25, -81}, {54, -52.5}}}},
    {"obj_boton_p2", {1280, 720}, {1032, 518}, {{{-22.5, -21.75}, {-88.5, -22.5}, {-22.5, -82.5}, {-54, -52.5}}}},
    {"obj_boton_p3", {1280, 0},   {1030, 0},   {{{-22.5, 23.25}, {-88.5, 23.25}, {-22.5, 83.25}, {-54.75, 53.25}}}},
    {"obj_boton_p4", {0, 0},      {0, 0},      {{{22.5, 23.25}, {88.5, 23.05}, {22.5, 83.25}, {57, 53.25}}}},
    {"obj_boton_p5", {0, 360},    {0, 256},    {{{18, -42}, {18, 3}, {19, 47}, {61, 7}}}, 45_deg},
    {"obj_boton_p6", {1280, 360}, {1030, 256}, {{{-18, -42}, {-18, 4}, {-18, 47}, {-60, 6}}}, 45_deg},
}};
// clang-format on

}  // namespace

PlayerButton::PlayerButton(Slot slot) : Actor(kButtons[slot].type), slot_(slot) {}

Vec2 PlayerButton::place_of(Slot slot) { return kButtons[slot].place; }

// Slots 1 to 4 sit in the corners, 5 and 6 at the sides with a smaller disc.
double PlayerButton::radius_of(Slot slot) { return slot.number <= 4 ? kCornerRadius : kSideRadius; }

void PlayerButton::created() {
  sprite = &slot_.sprite(kButtonSprites);
  depth = layer::kButtons;
  solid = true;
  // A whole disc, so that what comes in over the screen's edge slides off it too.
  add_body({.kind = BodyKind::kStatic, .shape = Shape::circle(radius_of(slot_)), .bounce = 0.4});
  input().add_virtual_key(Rect::at(kButtons[slot_].key_area, kKeyAreaSize), slot_.key());
}

void PlayerButton::step() {
  // The button looks pressed only while a match is running, even if the key is held.
  frame = state().juego && input().held(slot_.key()) ? 1 : 0;
  // Left to one slot and tested in every step, so that there is a single menu button and it comes
  // back if it is gone.
  if (slot_ == Slot{1} && !room().exists<InGameMenuButton>()) {
    create<InGameMenuButton>(kMenuButtonPlace);
  }
}

void PlayerButton::draw(Canvas& canvas) {
  // A slot that is not in play, or has lost, gets the inactive picture and no lights.
  if (slot_.number > state().jugadores || state().perdio[slot_]) {
    canvas.sprite(slot_.sprite(kInactiveButtonSprites), position);
    return;
  }
  draw_self(canvas);

  const ButtonSlot& own = kButtons[slot_];
  const int score = state().puntajeparcial[slot_];
  // A score of 3 lights three lamps and -2 two dark ones. The cap matters: a score of 7 would
  // otherwise ask first() for more than the four lights there are.
  const auto lit = std::min<std::size_t>(std::abs(score), own.lights.size());
  for (const Vec2 offset : std::span(own.lights).first(lit)) {
    canvas.sprite(score > 0 ? spr_luz_boton : spr_luznegra_btn, position + offset,
                  {.angle = own.light_angle});
  }
}

void InGameMenuButton::created() {
  sprite = &spr_menu_enjue;
  depth = layer::kMenuButton;
  alpha = 0.5;
  // Touching it acts as the back key, which MatchController answers by returning to the menu.
  input().add_virtual_key(Rect::around(position, kMenuKeyAreaSize), Key::kBack);
}

void place_player_buttons(Room& room) {
  // Slots that are not in play get a button too, so their discs are obstacles whatever the number
  // of players.
  for (const Slot slot : kSlots) room.create<PlayerButton>(PlayerButton::place_of(slot), slot);
}

}  // namespace kandoria
