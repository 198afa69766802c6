#!/usr/bin/env bash
# Kill test of the save store under play: runs the game headless with --debug-save-loop (a save of a
# counter into the save store and the preferences every frame, each completed save printed), kills it with
# SIGKILL at a random instant, restarts it on the same data folder and checks what the restart found: the
# last completed save (the last one printed, or one that completed just before the kill but was not
# printed yet) or the one before it; never nothing (defaults) once a save completed, and never a set-aside
# copy (a *.corrupt-* file, or a log line about setting a file aside).
#
# usage: tools/kill_test.sh [KILLS] [GAME]   (defaults: 1000 kills, build/app/elementlines)
# Prints one summary line; exits non-zero at the first restart that finds anything else.
set -euo pipefail
KILLS=${1:-1000}
GAME=${2:-"$(dirname "$0")/../build/app/elementlines"}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
DATA="$WORK/data"

store_last=0 prefs_last=0 most=1
found_last=0 found_newer=0 found_previous=0 prefs_newer=0 prefs_previous=0 not_started=0 started=0 saves=0

fail() {
  echo "kill test FAILED after $1 kills: $2" >&2
  echo "--- game output (tail) ---" >&2
  tail -5 "$WORK/out.txt" >&2 || true
  tail -20 "$WORK/err.txt" >&2 || true
  exit 1
}

# check KIND FOUND LAST MOST KILL: FOUND is what the restart read ("none" or a number), LAST the last save
# of that kind known to have completed, MOST the highest number the killed run may have saved unprinted.
# Prints the category (last, newer, previous) or fails.
check() {
  local kind=$1 found=$2 last=$3 most=$4 kill=$5
  if [ "$found" = none ]; then
    [ "$last" -eq 0 ] && { echo last; return; }
    fail "$kill" "$kind: the restart found no save (defaults) after save $last had completed"
  fi
  if [ "$found" -eq "$last" ]; then echo last
  elif [ "$found" -gt "$last" ] && [ "$found" -le "$most" ]; then echo newer
  elif [ "$found" -eq $((last - 1)) ]; then echo previous
  else fail "$kill" "$kind: the restart found save $found, the last completed save was $last (at most $most)"
  fi
}

for ((kill = 1; kill <= KILLS; kill++)); do
  "$GAME" --headless --no-audio --seconds 86400 --debug-save-loop --data-dir "$DATA" --out "$WORK/shots" \
    > "$WORK/out.txt" 2> "$WORK/err.txt" &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 300 + 5)))"
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true

  if corrupt=$(find "$DATA" -name '*.corrupt-*' 2> /dev/null | head -1) && [ -n "$corrupt" ]; then
    fail "$kill" "a file was set aside: $corrupt"
  fi
  if grep -qiE 'set aside|set-aside|unreadable' "$WORK/err.txt"; then
    fail "$kill" "the game set a file aside: $(grep -iE 'set aside|set-aside|unreadable' "$WORK/err.txt" | head -1)"
  fi
  store_found=$(sed -n 's/^save-loop: found save //p' "$WORK/out.txt" | head -1)
  prefs_found=$(sed -n 's/^save-loop: found prefs //p' "$WORK/out.txt" | head -1)
  if [ -z "$store_found" ] || [ -z "$prefs_found" ]; then
    # Killed before it read anything: nothing was saved in this run; the next restart checks again.
    not_started=$((not_started + 1))
    continue
  fi
  started=$((started + 1))
  category=$(check store "$store_found" "$store_last" "$most" "$kill") || exit 1
  prefs_category=$(check prefs "$prefs_found" "$prefs_last" "$most" "$kill") || exit 1
  case "$category" in
    last) found_last=$((found_last + 1)) ;;
    newer) found_newer=$((found_newer + 1)) ;;
    previous) found_previous=$((found_previous + 1)) ;;
  esac
  case "$prefs_category" in
    newer) prefs_newer=$((prefs_newer + 1)) ;;
    previous) prefs_previous=$((prefs_previous + 1)) ;;
  esac
  # What is known to have completed: what the restart found, then every save this run printed. This run
  # numbers its saves on from the store's value, and may have completed one more than it printed.
  [ "$store_found" = none ] || store_last=$store_found
  [ "$prefs_found" = none ] || prefs_last=$prefs_found
  next=$(( ${store_found/none/0} + 1 ))
  printed=$(sed -n 's/^save-loop: saved \([0-9]*\).*/\1/p' "$WORK/out.txt" | tail -1)
  if [ -n "$printed" ]; then
    saves=$((saves + printed - next + 1))
    store_last=$printed
    prefs_last=$printed
    most=$((printed + 1))
  else
    most=$next
  fi
  if grep -q 'failed)' "$WORK/out.txt"; then fail "$kill" "a save reported a failure: $(grep -m1 'failed)' "$WORK/out.txt")"; fi
done

echo "kill test: $KILLS kills, $started restarts checked ($not_started killed before reading the store);" \
  "found the last printed save $found_last times, a completed but unprinted newer save $found_newer times," \
  "the one before $found_previous times (preferences: newer $prefs_newer, the one before $prefs_previous);" \
  "$saves saves printed, last save $store_last; nothing lost, nothing set aside"
