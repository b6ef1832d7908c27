# Sourced by the tests of the real program, which are called with the build folder. Installs the
# game into a scratch prefix, and gives it a home folder and a display of its own.
set -eu

scratch=$(mktemp -d)
game=
server=
trap 'kill $game $server 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
program=$scratch/prefix/bin/kandoria
assets=$scratch/prefix/share/kandoria/assets
data=$scratch/data/kandoria
settings=$data/kandoriax6.ini
consent=$data/politicakd6.ini
errors=$scratch/errors

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy LANG=C
cd /

fail() {
  echo "FAILED: $*" >&2
  cat "$errors" >&2
  exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
  local what=$1 deadline=$((SECONDS + 90))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting for $what"
    sleep 0.05
  done
}

# open_display WIDTH HEIGHT
open_display() {
  width=$1 height=$2
  Xvfb -displayfd 3 -noreset -screen 0 "${width}x${height}x24" -fbdir "$scratch" \
    3>"$scratch/display" 2>"$errors" &
  server=$!
  await "the display" test -s "$scratch/display"
  DISPLAY=:$(cat "$scratch/display")
  export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --name '^Kandoria$' 2>/dev/null); }

# Starts the game and waits for its window, wherever the game puts it.
launch_game() {
  # Without --default-signal, a shell's background job ignores SIGINT.
  env --default-signal "$program" "$@" 2>"$errors" &
  game=$!
  await "the window" find_window
}

# Starts the game with its window over the whole display, and waits for its first picture.
start_game() {
  launch_game "$@"
  xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height" windowfocus "$window"
  await "the first picture" shows 640 700 'r + g + b > 0'
}

# close_game SIGNAL
close_game() {
  kill -"$1" "$game"
  wait "$game" || fail "the game ended with status $?"
  game=
}

# at X Y: where a point of the game's screen lies on a display that is 16:9 or taller.
at() { echo $(($1 * width / 1280)) $(((height - width * 9 / 16) / 2 + $2 * width / 1280)); }

# pixel_is X Y CONDITION: tests a pixel of the display, whose colour is r, g and b.
pixel_is() {
  local frame=$scratch/Xvfb_screen0 r g b
  read -r b g r < <(od -An -tu1 -N3 -j $(($(stat -c %s "$frame") - 4 * ((height - $2) * width - $1))) "$frame")
  (($3))
}

# shows X Y CONDITION: the same for a point of the game's screen.
shows() { pixel_is $(at "$1" "$2") "$3"; }

tap() { xdotool mousemove $(at "$1" "$2") click 1; }

# stores FILE KEY NUMBER
stores() { grep -Eqs "^$2 *= *\"?$3(\.0*)?\"?\s*$" "$1"; }

give_consent() {
  mkdir -p "$data"
  printf '[politica]\naceptada=1\n' >"$consent"
}
