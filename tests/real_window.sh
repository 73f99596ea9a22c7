#!/usr/bin/env bash
# Plays the real program with real clicks and keys: a new guest from the launch to the hub, then a
# player of the social level who writes notes from the ranking.
# Usage: xvfb-run -a tests/real_window.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
server=$(dirname "$program")/heartroom-server
# Three quarters of the design size, so that clicks have to be scaled.
width=480 height=852
game=
folders=()
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "${folders[@]}"' EXIT

fail() {
  echo "real window: $1" >&2
  tail -n 20 "$log" >&2
  exit 1
}

# Starts the game on a data folder of its own, and waits for its window.
start_game() {
  data=$1
  log=$data/heartroom.log
  (cd / && SDL_VIDEODRIVER=x11 exec "$program" --data-dir "$data" --size ${width}x$height) &
  game=$!
  until_logged '"cmd_id":999' true
  window=$(xdotool search --sync --onlyvisible --name Heartroom | head -n 1)
  xdotool windowfocus "$window"
}

end_game() {
  kill -TERM $game
  wait $game || fail "the game did not end cleanly"
}

new_folder() {
  folders+=("$(mktemp -d)")
  echo "${folders[-1]}"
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

sent_notes() { grep -c 'cmd_id=403' "$log" || true; }

# From the ranking, a note to its first player, on the paper of that cell of the picker (none
# leaves the first). One tap on 送出 after typing must send it.
write_note() {
  local paper=${1:-}
  local before
  before=$(sent_notes)
  click 548 711
  sleep 1
  click 313 496
  sleep 0.5
  xdotool type hello
  sleep 0.5
  local send_y=537
  if [[ -n $paper ]]; then
    # The picker of the lifted note; the tap puts the keyboard away and the note back down.
    click $((92 + 102 * (paper - 1))) 923
    sleep 0.5
    send_y=311
  fi
  click 240 $send_y
  for _ in $(seq 20); do
    [[ $(sent_notes) -gt $before ]] && break
    sleep 0.5
  done
  [[ $(sent_notes) -eq $((before + 1)) ]] || fail "one tap on 送出 after typing sent no note"
  sleep 1
}

start_game "$(new_folder)"
until_logged 'cmd_id=908' click 320 350
until_logged '~LYLoginDelegate' true
until_logged 'cmd_id=904' give_name_and_start
grep -qF '"nickname":"Rain"' "$log" || fail "the typed name was not sent"
until_logged '"cmd_id":913' true
end_game
[[ -s $data/settings.plist ]] || fail "the settings were not saved"
echo "real window: a guest reached the hub and the game ended cleanly"

notes=$(new_folder)
echo opensesame | "$server" --data-dir "$notes" add-account --level 8 writer01 >/dev/null
start_game "$notes"
until_logged '~LYStartScene' true
sleep 1
click 320 788
xdotool type writer01
click 320 688
xdotool type opensesame
click 320 608
until_logged 'cmd_id=907' true
# The sign-in calendar comes first on a new day.
until_logged '"cmd_id":105' true
sleep 1
click 603 883
sleep 1
click 580 943
until_logged '"cmd_id":230' true
sleep 1
write_note
grep -F 'cmd_id=403' "$log" | tail -n 1 | grep -qF '"type":1' || fail "a note went on the wrong paper"
write_note 2
grep -F 'cmd_id=403' "$log" | tail -n 1 | grep -qF '"type":2' || fail "the note did not go on 花語"
end_game
echo "real window: notes went out at the first tap after typing, on the paper picked"
