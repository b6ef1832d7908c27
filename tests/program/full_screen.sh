#!/bin/bash
# full_screen.sh BUILD WIDTH HEIGHT: the game started full screen on a display of that size with no
# window manager, as on a kiosk, shows the whole layout letterboxed over the whole display, and
# every corner button and the menu button answer a tap where they are drawn.
source "$(dirname "$0")/harness.sh"

readonly black='r + g + b == 0' drawn='r + g + b > 30' dark='r < 130 && g < 130 && b < 130'

# Corner buttons as slot, a point just inside the rim, and its colour while it is up. Held down, a
# button darkens towards its rim.
readonly corners=(
  "1 86 634 r>200&&g<110"
  "2 1194 634 b>200&&r<110"
  "3 1194 86 g>150&&r<110&&b<120"
  "4 86 86 r>200&&g>170&&b<110"
)

in_menu() { shows 842 664 'r > 220 && b < 110'; }  # the player count's button
sumo_tile_in_place() { shows 825 281 'r > g + 80' && shows 943 264 'b > r + 80'; }
menu_button_shown() { shows 640 26 "$dark" && shows 621 32 'r > 200'; }

# A button is up when its player's colour shows at its rim; all four are, and the menu button too.
in_sumo_ring() {
  local slot x y colour
  for corner in "${corners[@]}"; do
    read -r slot x y colour <<<"$corner"
    shows "$x" "$y" "$colour" || return 1
  done
  menu_button_shown
}

# The layout meets the display's side edges and ends where the letterbox says, with black beyond.
fills_the_display() {
  local x top bottom middle=$((height / 2))
  read -r x top < <(at 640 0)
  read -r x bottom < <(at 640 719)
  pixel_is 0 "$middle" "$drawn" && pixel_is $((width - 1)) "$middle" "$drawn" &&
    pixel_is "$x" "$top" "$drawn" && pixel_is "$x" "$bottom" "$drawn" || return 1
  if ((top >= 2)); then
    pixel_is "$x" $((top - 2)) "$black" && pixel_is "$x" $((bottom + 2)) "$black"
  fi
}

open_display "$2" "$3"
give_consent
# The window is left where the game puts it: nobody else moves it.
launch_game --fullscreen
await "the menu" in_menu
await "the sumo tile" sumo_tile_in_place
tap 884 274
await "the sumo ring, all of it" in_sumo_ring
fills_the_display || fail "the picture does not fill the display"

for corner in "${corners[@]}"; do
  read -r slot x y colour <<<"$corner"
  xdotool mousemove $(at "$x" "$y") mousedown 1
  await "button $slot held down" shows "$x" "$y" "$dark"
  xdotool mouseup 1
  await "button $slot back up" shows "$x" "$y" "$colour"
done

tap 640 32
await "the menu, from the menu button" in_menu
close_game TERM
[[ ! -s $errors ]] || fail "the game complained"
