#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The messages at start that a user must see on a real desktop, run by hand
# (tests/desk/run-on-desk.sh openbox bash tests/desk/start-messages.sh build/bin;
# its window timing is too loose for a busy machine's CTest run): a second copy on the same user folder shows "Quorvia is
# already running" and ends when it is closed, changing nothing of the first
# one's; a program without its data database shows "Installation incomplete".
#   start-messages.sh BIN_DIR
set -u
bin=$1
work=$(mktemp -d)
first=""
# Ends a copy with SIGTERM, as a session's end does; kills it when it does
# not end within 20 s.
stop() {
  kill "$1" 2>/dev/null
  for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null
  wait "$1"
}
cleanup() {
  [ -n "$first" ] && stop "$first"
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Waits (at most a minute) until the file holds the text, answering the
# first-run language chooser with Return (which keeps the offered language).
wait_line() {
  for n in $(seq 600); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    [ $((n % 20)) -eq 0 ] && xdotool search --onlyvisible --name '^Language$' key Return 2>/dev/null
    sleep 0.1
  done
  return 1
}
# The visible window of that exact name (at most two minutes).
find_window() {
  for _ in $(seq 120); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 1
  done
  return 1
}

export LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$work/home"
HOME=$work/home "$bin/quorvia" >"$work/first.log" 2>&1 &
first=$!
wait_line "$work/first.log" "Initialisation took" || fail "the first copy did not come up"
before=$(md5sum <"$work/home/.Quorvia3/Zevuze.sq")

HOME=$work/home "$bin/quorvia" >"$work/second.log" 2>&1 &
second=$!
box=$(find_window "Quorvia is already running") || fail "the second copy showed no message"
grep -q "this copy ends without writing anything" "$work/second.log" || fail "no line on stderr"
# Closing the message ends the second copy.
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && { kill "$second"; fail "the second copy did not end with its message"; }
wait "$second" || fail "the second copy did not exit with 0"
[ "$(md5sum <"$work/home/.Quorvia3/Zevuze.sq")" = "$before" ] || fail "the second copy changed the user database"
f=$first
first=""
stop "$f" || fail "the first copy did not exit with 0"

mkdir -p "$work/alone" "$work/home2"
cp "$bin/quorvia" "$work/alone/"
HOME=$work/home2 "$work/alone/quorvia" >"$work/alone.log" 2>&1 &
alone=$!
id=""
for _ in $(seq 120); do
  id=$(xdotool search --onlyvisible --name "^Installation incomplete\$" 2>/dev/null | head -1)
  [ -n "$id" ] && break
  # The first-run language chooser comes first.
  xdotool search --onlyvisible --name '^Language$' key Return 2>/dev/null
  sleep 1
done
stop "$alone"
[ -n "$id" ] || fail "no message for the missing data database"
grep -q "no data database Daredo.sq" "$work/alone.log" || fail "no line on stderr names the data database"
echo "start messages shown"
