#!/usr/bin/env bash
# Plays the real program in a real window: xvfb-run tests/window_test.sh build/bin/little-ladle
set -euo pipefail
scratch=$(mktemp -d)
"$1" --windowed --verbose --data "$scratch/data" 2>"$scratch/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $1"; cat "$scratch/log"; exit 1; }
eventually() {
  for _ in $(seq 150); do "${@:2}" && return; sleep 0.2; done
  fail "$1"
}
find_window() { window=$(xdotool search --onlyvisible --name '^Little Ladle$'); }
picture() { xwd -silent -id "$window"; }
is_drawn() { (($(picture | tail -c 3000000 | od -An -tx4 -w4 | sort -u | wc -l) > 100)); }  # colours
has_changed() { [[ $(picture | cksum) != "$before" ]]; }
logged() { grep -qF "$1" "$scratch/log"; }

eventually "no window opened" find_window
eventually "nothing was drawn" is_drawn
xdotool windowfocus --sync "$window"

before=$(picture | cksum)
xdotool mousemove --window "$window" 220 480 mousedown 1 sleep 0.1 mousemove --window "$window" 500 300 sleep 0.1 mouseup 1
eventually "the press did not reach the stage" logged "[Input] press at 220, 480"
eventually "the picture stood still" has_changed

xdotool key a Left space Escape
eventually "Escape did not arrive" logged "[Input] key Escape"
[[ $(grep -cF "[Input] key" "$scratch/log") == 1 ]] || fail "an ordinary key counted as a device key"

kill -TERM $game  # arrives as the closing of the window does
wait $game || fail "the exit was not clean"
logged "[Desktop] exiting" || fail "the game was not told of the exit"
! logged "fault:" || fail "a fault was logged"

# The reference moment: the egg is dragged along the hint's way into the bowl, where it lands with a sound.
"$1" --windowed --verbose --moment --data "$scratch/data" 2>"$scratch/log" &
game=$!
eventually "no window opened for the moment" find_window
eventually "the moment was not drawn" is_drawn
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 235 485 mousedown 1
for step in $(seq 1 12); do
  xdotool mousemove --window "$window" $((235 + step * 34)) $((485 - step * 2)) sleep 0.05
done
xdotool mouseup 1
eventually "the egg did not land in the bowl" logged "[Audio] play Tan"
kill -TERM $game
wait $game || fail "the moment did not end cleanly"
! logged "fault:" || fail "a fault was logged in the moment"
