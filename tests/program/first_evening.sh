#!/bin/bash
# first_evening.sh BUILD WIDTH HEIGHT: a new user's way from the consent screen to a win that is
# still there on the next start, with the mouse and the keys in a window of that size.
source "$(dirname "$0")/harness.sh"

readonly red='r > g + 80' blue='b > r + 80' orange='r > 220 && b < 110' black='r + g + b == 0'

# The test follows the game by a few telling pixels, which must move when that art does.
in_menu() { shows 842 664 "$orange"; }  # the player count's button
sumo_tile_in_place() { shows 825 281 "$red" && shows 943 264 "$blue"; }
in_sumo_ring() { shows 640 250 'r > 200 && r > b + 30' && shows 30 690 "$red"; }
on_win_screen() { shows 592 576 "$blue"; }  # the home button
has_one_win() { stores "$settings" jugador1 1 || stores "$settings" jugador2 1; }

# A busy machine may see a whole drag in one frame and not scroll, so these are tried until they do.
drag() { xdotool mousemove $(at "$1" 274) mousedown 1 sleep 0.3 mousemove $(at "$2" 274) sleep 0.7 mouseup 1; }
dragged_away() { drag 700 600 && ! sumo_tile_in_place; }
dragged_back() { drag 20 1260 && sumo_tile_in_place; }

# The first wrestler walks out of the ring, or meets the second and pushes it out.
wrestle() {
  xdotool keydown F1 sleep 0.5 keyup F1
  on_win_screen
}

# Stands in for the desktop's web browser.
printf '#!/bin/sh\ncp "$1" "%s/opened"\n' "$scratch" >"$scratch/xdg-open"
chmod +x "$scratch/xdg-open"
PATH=$scratch:$PATH

open_display "$2" "$3"
start_game
if ((height * 16 > width * 9)); then
  read -r x top < <(at 640 0)
  await "the letterbox" pixel_is "$x" $((top - 2)) "$black"
  await "the sky below it" pixel_is "$x" $((top + 2)) "!($black)"
fi

tap 640 470
await "the privacy terms" grep -qis privacy "$scratch/opened"
tap 450 402
tap 640 622
await "the consent to be stored" stores "$consent" aceptada 1
await "the menu" in_menu

xdotool key F8  # from six players round to two
await "the tiles to move" dragged_away
await "the tiles to come back" dragged_back
tap 884 274
await "the sumo ring" in_sumo_ring
stores "$settings" jugadores 2 || fail "the player count was not saved"

await "a winner" wrestle
tap 640 576
await "the menu after the match" in_menu
close_game TERM
has_one_win || fail "the win was not saved"

start_game
await "the menu, with no consent asked for" in_menu
rm "$settings"
close_game TERM
has_one_win || fail "the win was not read back"
[[ ! -s $errors ]] || fail "the game complained"
