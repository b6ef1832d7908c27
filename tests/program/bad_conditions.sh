#!/bin/bash
# The installed game either plays on, or says in one line why it cannot.
source "$(dirname "$0")/harness.sh"

# said_once TEXT
said_once() {
  [[ $(wc -l <"$errors") == 1 ]] && grep -q "^kandoria: .*$1" "$errors" ||
    fail "expected one line about '$1'"
}

# refuses TEXT COMMAND...
refuses() {
  local status=0
  timeout 90 "${@:2}" 2>"$errors" || status=$?
  ((status == 1 || status == 2)) || fail "status $status where '$1' was expected"
  said_once "$1"
}

"$program" --version | grep -q '^Kandoria [0-9]' || fail "no version"
"$program" --help | grep -q -- --fullscreen || fail "no help"
refuses "unknown option --loud" "$program" --loud
SDL_VIDEODRIVER=x11 refuses "cannot open a display" "$program"

open_display 640 360
give_consent

echo "With no audio device and no OpenGL it plays, and saves when it is interrupted."
SDL_AUDIODRIVER=none SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 start_game --fullscreen
close_game INT
stores "$settings" jugadores 6 || fail "nothing was saved"
[[ ! -s $errors ]] || fail "it complained"

echo "A settings file that cannot be read is told of once, and is not saved over."
rm "$settings"
mkdir -p "$settings/in-the-way"
start_game
close_game TERM
said_once "cannot read $settings: not a regular file"
[[ -d $settings/in-the-way ]] || fail "the settings were saved over"
rm -r "$settings"

echo "A folder that cannot be made is named once, and the game plays on."
touch "$scratch/file"
XDG_DATA_HOME=$scratch/file/data start_game
tap 450 402
tap 640 622
await "the menu" shows 842 664 'r > 220 && b < 110'
close_game TERM
said_once "cannot make the folder $scratch/file/data/kandoria: Not a directory"

echo "Damaged and missing assets are named."
find "$assets" -name '*.qoi' -exec truncate --size 100 {} +
refuses "page0.qoi" "$program"
rm -r "$assets"
refuses "no assets" "$program"
