#!/usr/bin/env bash
# Plays the real program from its launch to the hub, with real clicks and keys.
# Usage: xvfb-run -a tests/real_window.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
data=$(mktemp -d)
log=$data/heartroom.log
# Three quarters of the design size, so that clicks have to be scaled.
width=480 height=852

(cd / && SDL_VIDEODRIVER=x11 exec "$program" --data-dir "$data" --size ${width}x$height) &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "real window: $1" >&2
  tail -n 20 "$log" >&2
  exit 1
}

# Repeats a step until the game's log shows its effect.
until_logged() {
  local text=$1
  shift
  for _ in $(seq 120); do
    grep -qsF -- "$text" "$log" && return
    kill -0 $game || fail "the game ended before \"$text\""
    "$@"
    sleep 0.5
  done
  fail "waited in vain for \"$text\""
}

# Takes design points from the bottom left corner.
click() {
  xdotool mousemove --window "$window" $(($1 * width / 640)) $((height - $2 * height / 1136)) click 1
}

give_name_and_start() {
  click 200 555
  sleep 1
  xdotool key BackSpace BackSpace BackSpace BackSpace type Rain
  click 320 1000
  click 335 477
  click 460 182
}

until_logged '"cmd_id":999' true
window=$(xdotool search --sync --onlyvisible --name Heartroom | head -n 1)
xdotool windowfocus "$window"
until_logged 'cmd_id=908' click 320 350
until_logged '~LYLoginDelegate' true
until_logged 'cmd_id=904' give_name_and_start
grep -qF '"nickname":"Rain"' "$log" || fail "the typed name was not sent"
until_logged '"cmd_id":913' true

kill -TERM $game
wait $game || fail "the game did not end cleanly"
[[ -s $data/settings.plist ]] || fail "the settings were not saved"
echo "real window: reached the hub and ended cleanly"
