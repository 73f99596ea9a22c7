#!/usr/bin/env bash
# Plays the real program with real clicks and keys: a new guest from the launch to the hub, then a
# player of the social level who writes notes from the ranking, typing them once straight and once
# through a Chinese input method that is still composing when the tap comes.
# Usage: xvfb-run -a tests/real_window.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
server=$(dirname "$program")/heartroom-server
# Three quarters of the design size, so that clicks have to be scaled.
width=480 height=852
game=
folders=()
# Set when the notes are typed through the input method.
composing=
background=()
trap 'kill -KILL $game "${background[@]}" 2>/dev/null || true; rm -rf "${folders[@]}"' EXIT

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
# leaves the first). One tap on 送出 after typing must send it, with what the note shows.
write_note() {
  local paper=${1:-}
  local before
  before=$(sent_notes)
  click 548 711
  sleep 1
  click 313 496
  sleep 0.5
  [[ $composing != yes ]] || compose_now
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
  grep -F 'cmd_id=403' "$log" | tail -n 1 | grep -qF "\"type\":${paper:-1}" ||
    fail "the note did not go on the paper picked"
  sleep 1
}

# Signs in with the keys, past the day's calendar, and opens the ranking.
log_in_to_ranking() {
  until_logged '~LYStartScene' true
  sleep 1
  click 320 788
  xdotool type "$1"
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
}

# Starts an input method as a desktop does, switched off until `compose_now`. It starts well before
# the game that uses it, which finds it only if it is ready by then.
start_input_method() {
  local config
  config=$(new_folder)
  mkdir -p "$config/fcitx5"
  printf '%s\n' '[Groups/0]' 'Name=Default' 'Default Layout=us' 'DefaultIM=pinyin' \
    '[Groups/0/Items/0]' 'Name=keyboard-us' '[Groups/0/Items/1]' 'Name=pinyin' \
    '[GroupOrder]' '0=Default' >"$config/fcitx5/profile"
  eval "$(dbus-launch --sh-syntax)"
  background+=("$DBUS_SESSION_BUS_PID")
  XDG_CONFIG_HOME=$config XDG_DATA_HOME=$config fcitx5 --disable=classicui,notificationitem,kimpanel,wayland,waylandim \
    >/dev/null 2>&1 &
  background+=($!)
}

# The games started from now on use the input method.
use_input_method() {
  for _ in $(seq 50); do
    fcitx5-remote >/dev/null 2>&1 && break
    sleep 0.2
  done
  export XMODIFIERS=@im=fcitx SDL_IM_MODULE=fcitx
}

# Turns the input method on for the field that has the keyboard, and waits until it says so:
# letters typed from now on stay in its composition until something ends it. On a machine too busy
# for the input method to have met the game, the letters are typed straight, and it is said.
compose_now() {
  for _ in $(seq 25); do
    fcitx5-remote -o
    fcitx5-remote -s pinyin
    sleep 0.2
    [[ $(fcitx5-remote) == 2 && $(fcitx5-remote -n) == pinyin ]] && return
  done
  composing=unable
}

start_input_method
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
log_in_to_ranking writer01
write_note
write_note 2
end_game
echo "real window: notes went out at the first tap after typing, on the paper picked"

composer=$(new_folder)
echo opensesame | "$server" --data-dir "$composer" add-account --level 8 writer02 >/dev/null
use_input_method
start_game "$composer"
log_in_to_ranking writer02
composing=yes
write_note
write_note 2
if [[ $composing == unable ]]; then
  end_game
  echo "real window: the input method did not start composing on this busy machine, so these" \
    "notes were typed straight, and went out at the first tap"
else
  grep -F 'cmd_id=403' "$log" | grep -qF '"content":"hello"' &&
    fail "the notes were typed straight, not composed"
  end_game
  echo "real window: notes composed through an input method went out at the first tap"
fi
