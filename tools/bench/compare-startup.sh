#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Quorvia against the plainest Qt 6 program that shows the same
# (quorvia-bare-qt), on a virtual desktop with a window manager (Xvfb +
# openbox):
#   tools/bench/compare-startup.sh [BUILD_DIR] [ROUNDS]
# Runs `quorvia-bench startup press` there. startup: ROUNDS paired rounds
# (default 15; 0 skips them) of one run of each program, their order
# alternating, each the second start in a fresh HOME, timed from exec to the
# first damage of the New Game dialog (the bare program's dialog) that the X
# server reports; the ratio of each round's pair with its spread; the
# resident memory and its peak at that paint and after the dialog has been
# idle 3 s; Quorvia's start-up steps. press: clicks on squares of the World
# map, each timed from the press sent to the X server to the main window's
# damage. Then one more Quorvia run starts a World game from the New Game
# dialog by keyboard and reports the peak memory while the map is shown
# (SHOT=file.png keeps a screenshot of it).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
# The virtual desktop: the project's own (tests/desk/run-on-desk.sh), or the
# command that XDESK names, called as "$XDESK --wm openbox COMMAND...".
xdesk=${XDESK:-}
[ -x "$build/bin/quorvia-bench" ] || { echo "no $build/bin/quorvia-bench: build first" >&2; exit 1; }

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
build=$1 runs=$2
[ "$runs" -gt 0 ] && QUORVIA_BENCH_RUNS=$runs "$build/bin/quorvia-bench" startup press

# A World game, in a fresh HOME: a first run answers the language chooser
# (Return keeps the offered language) and ends in its New Game dialog; in the
# second run the region box is the third control in the dialog's focus chain
# (level, edit levels, region), W chooses World and Return is Ok.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
wait_new_game() {
  for _ in $(seq 400); do
    xdotool search --onlyvisible --name '^New Game$' 2>/dev/null | head -1 && return 0
    sleep 0.05
  done
  return 1
}
HOME=$home "$build/bin/quorvia" >/dev/null 2>&1 &
pid=$!
sleep 3
xdotool key --clearmodifiers Return
wait_new_game >/dev/null || echo "World game: no New Game dialog on the first run"
kill -TERM "$pid"; wait "$pid" || true

HOME=$home "$build/bin/quorvia" >/dev/null 2>&1 &
pid=$!
dialog=$(wait_new_game) || { echo "World game: no New Game dialog"; kill -TERM "$pid"; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Tab Tab w Return
sleep 3
[ -n "${SHOT:-}" ] && import -window root "$SHOT"
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
awk -v k="$hwm" 'BEGIN {printf "World game: peak memory %.2f MiB\n", k / 1024}'
kill -TERM "$pid"
wait "$pid" || true
INNER
if [ -n "$xdesk" ]; then
  "$xdesk" --wm openbox bash "$inner" "$build" "$runs"
else
  bash "$root/tests/desk/run-on-desk.sh" openbox bash "$inner" "$build" "$runs"
fi
