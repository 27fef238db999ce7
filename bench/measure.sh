#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program measurements of the game beside a bare Qt window program, on one Xvfb display
# with openbox as the window manager:
#
#   bench/measure.sh [BUILD_DIR]   (default out/bench, the bench preset's; RUNS=5 IDLE=10 STARTS=5 BENCH=1 by default)
#
# For each program, in every round: the time from the fork until its first window is mapped
# (watched with xev on the root window), then, once the game is past its title with a bid placed
# and one "Hit Me" pressed so that both table timers are on, the CPU time (utime+stime from
# /proc/PID/stat, and the nanosecond run time from /proc/PID/task/*/schedstat) and the context
# switches of all threads (/proc/PID/task/*/status) over IDLE seconds of the player thinking, and
# the peak resident memory (VmHWM). The start-up, which varies most, is taken STARTS times a round.
# Each round also takes the peak memory of the bare window with one text prompt open over it, the
# least any program that asks the player something costs, as a second yardstick.
# Prints the median, min and max of each, and the ratios of the medians to the reference. With
# BENCH=1 it then runs the Google Benchmarks. GAME=PATH measures another build of the game.
# COMPARE=LANGUAGE (such as COMPARE=de) measures the game in that language (LANGUAGE=...) side by
# side with the same game in English, in place of the bare window.
set -euo pipefail
export LC_ALL=C
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/out/bench}")
runs=${RUNS:-5}
idle=${IDLE:-10}
settle=${SETTLE:-1}
starts=${STARTS:-5}

"$here/scripts/install-deps.sh" ci
if [ ! -x "$build/tallyvine" ] || [ ! -x "$build/bench/tallyvine_reference" ] ||
   [ ! -x "$build/bench/tallyvine_bench" ]; then
  echo "building in $build" >&2
  if [ "$build" = "$here/out/bench" ]; then
    "$here/scripts/build.sh" bench >/dev/null
  else
    cmake -S "$here" --preset bench -B "$build" >/dev/null && cmake --build "$build" >/dev/null
  fi
fi
game=${GAME:-$build/tallyvine}
reference=$build/bench/tallyvine_reference
bare=$reference
rundir=$build/run
compare=${COMPARE:-}

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Comparing languages: the English game stands where the bare window stood. Each is started
# through a script that sets its language and becomes the game, so that its process is the one
# measured.
referenceDrive=none
referenceName="bare reference window"
gameName="game"
if [ -n "$compare" ]; then
  # Both are started the same way, so the script's own start costs both the same.
  for language in "$compare" en; do
    printf '#!/bin/sh\nLANGUAGE=%s exec %s "$@"\n' "$language" "$game" >"$work/game-$language"
    chmod +x "$work/game-$language"
  done
  reference=$work/game-en
  game=$work/game-$compare
  referenceDrive=game
  referenceName="game in English"
  gameName="game in $compare"
fi
# The bid prompt's title in each of the game's languages.
bidTitles='BID|EINSATZ|MISE|APUESTA|PUNTATA|APOSTA|INZET|STAWKA|СТАВКА'

unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

# Every window the window manager maps is mapped in a frame, a child of the root window: one
# time stamp a line, taken the moment xev reports it.
touch "$work/maps"
stdbuf -oL xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
  [[ $line == "MapNotify event"* ]] && echo "$EPOCHREALTIME" >>"$work/maps"
done &
pids+=($!)
sleep 0.3

die() { echo "measure.sh: $*" >&2; exit 1; }

# Microseconds from a time stamp of $EPOCHREALTIME to another.
micros() { echo $(( (${2/./} - ${1/./}) )); }

# Starts a program in the run folder and waits for its first mapped window; sets launched (its
# process id) and startMicros (from the fork to the map).
launched=""
startMicros=""
launch() {
  local before started pid
  before=$(wc -l <"$work/maps")
  started=$EPOCHREALTIME
  (cd "$rundir" && exec "$@" >/dev/null 2>&1) &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 2000); do
    if [ "$(wc -l <"$work/maps")" -gt "$before" ]; then
      launched=$pid
      startMicros=$(micros "$started" "$(sed -n "$((before + 1))p" "$work/maps")")
      return
    fi
    kill -0 "$pid" 2>/dev/null || die "$1 ended before its window showed"
    sleep 0.002
  done
  die "no window of $1 within 4 s"
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# The first shown window of PID whose name matches the regular expression, or nothing. Without
# --all, xdotool takes a window matching either condition.
window() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1 || true; }

waitWindow() {
  local w
  for _ in $(seq 200); do
    w=$(window "$1" "$2")
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.02
  done
}

# Sends keys to a window through the keyboard, as a player would: activated first.
press() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool key --delay 30 "${@:2}"
}

# Presses Return on every message and prompt of the game until none is left open: the bid prompt
# takes its default bid, a message is dismissed and the hand it ended deals the next one.
answerDialogs() {
  local w
  for _ in $(seq 20); do
    sleep 0.3
    w=$(window "$1" "^(Tallyvine|$bidTitles)\$")
    [ -z "$w" ] && return
    press "$w" Return
  done
  die "the game keeps asking"
}

# The height of the table's menu bar: the first row of the window that is the table's green.
tableTop() {
  import -window "$1" -crop 1x120+2+0 -depth 8 txt:- 2>/dev/null |
    awk -F'[,: ]+' '/#00FF00/ { print $2; exit }'
}

isWhite() {
  import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | grep -q '#FFFFFF'
}

# Takes the game from its start to the table with a bid placed and one "Hit Me" pressed.
playToThinking() {
  local pid=$1 w top dialog
  w=$(waitWindow "$pid" '^Tallyvine 1\.0$')
  [ -n "$w" ] || die "no game window"
  # The title: Escape skips the reveal, then "New Game" (client 240,344, 73x33) asks the name.
  press "$w" Escape
  sleep 0.2
  xdotool mousemove --window "$w" 276 360 click 1
  dialog=""
  for _ in $(seq 40); do
    dialog=$(window "$pid" '^Tallyvine$')
    [ -n "$dialog" ] && break
    sleep 0.05
  done
  if [ -n "$dialog" ]; then
    xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
    xdotool type --delay 30 Ann
    xdotool key Return
    dialog=$(waitWindow "$pid" "^($bidTitles)\$")
    [ -n "$dialog" ] || die "no bid prompt after the name"
    press "$dialog" Return
  else
    # A program that opens on the table: "Hold" loses the empty hand, then comes the bid prompt.
    top=$(tableTop "$w")
    [ -n "$top" ] || die "no table in the window"
    xdotool mousemove --window "$w" 276 $((top + 396)) click 1
  fi
  answerDialogs "$pid"
  w=$(waitWindow "$pid" '^Tallyvine 1\.0$')
  top=$(tableTop "$w")
  [ -n "$top" ] || die "no table in the window"
  # "Hit Me" at client 328,384 (73x25) of the table, below the menu bar.
  xdotool mousemove --window "$w" 364 $((top + 396)) click 1
  sleep 0.3
  if [ -z "$(window "$pid" "^(Tallyvine|$bidTitles)\$")" ]; then
    # No bust: the third card lies open on the table.
    isWhite "$w" 300 $((top + 300)) || die "Hit Me was not pressed"
  fi
  answerDialogs "$pid"
  # Out of the way of every control, so no hover changes anything.
  xdotool mousemove 1270 1010
}

# CPU ticks (utime+stime) of the process, nanoseconds run by all its threads, context switches of
# all its threads.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
runNanos() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s }'; }
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { s += $2 } END { print s }'
}

# Measures one program (driven to the table when DRIVE is game; its start-up goes with KEY's):
# prints "start_us cpu_percent precise_cpu_percent peak_kib wakeups_per_s".
measure() {
  local program=$1 drive=$2 key=$3 pid start t0 n0 s0 t1 n1 s1 hz hwm
  launch "$program"
  pid=$launched start=$startMicros
  echo "$start" >>"$work/starts.$key"
  [ "$drive" = game ] && playToThinking "$pid"
  sleep "$settle"
  t0=$(ticks "$pid") n0=$(runNanos "$pid") s0=$(switches "$pid")
  sleep "$idle"
  t1=$(ticks "$pid") n1=$(runNanos "$pid") s1=$(switches "$pid")
  hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  stop "$pid"
  hz=$(getconf CLK_TCK)
  awk -v st="$start" -v t="$((t1 - t0))" -v n="$((n1 - n0))" -v s="$((s1 - s0))" -v hz="$hz" \
      -v idle="$idle" -v hwm="$hwm" \
      'BEGIN { printf "%d %.3f %.4f %d %.2f\n", st, 100 * t / hz / idle, n / 1e7 / idle, hwm, s / idle }'
}

# Peak resident memory of the bare window with one text prompt open over it, in KiB.
promptPeak() {
  local pid hwm
  launch "$bare" --prompt
  pid=$launched
  [ -n "$(waitWindow "$pid" '^Reference$')" ] || die "no prompt of the reference"
  sleep "$settle"
  hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  stop "$pid"
  echo "$hwm"
}

# One start of each, not counted, so both find the fonts and libraries in the page cache.
for program in "$reference" "$game"; do
  launch "$program"
  sleep 0.5
  stop "$launched"
done

: >"$work/reference"; : >"$work/game"; : >"$work/prompt"; : >"$work/starts.none"; : >"$work/starts.game"
for round in $(seq "$runs"); do
  echo "round $round of $runs" >&2
  if [ $((round % 2)) -eq 1 ]; then order="reference game"; else order="game reference"; fi
  for who in $order; do
    if [ "$who" = game ]; then
      measure "$game" game game >>"$work/game"
    else
      measure "$reference" "$referenceDrive" none >>"$work/reference"
    fi
    # Start-up varies most from run to run: more starts of each, ended once the window shows.
    for _ in $(seq $((starts - 1))); do
      for program in "$reference" "$game"; do
        launch "$program"
        echo "$startMicros" >>"$work/starts.$([ "$program" = "$game" ] && echo game || echo none)"
        sleep 0.3
        stop "$launched"
      done
    done
  done
  promptPeak >>"$work/prompt"
done

# Median, min and max of column $2 of file $1.
stats() { awk -v c="$2" '{ print $c }' "$1" | sort -g | awk '{ v[NR] = $1 } END {
  m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "%s %s %s\n", m, v[1], v[NR] }'; }

echo
echo "Whole program, $runs runs each ($((runs * starts)) starts), medians [min .. max]; idle over ${idle} s with both table timers on"
printf '%-26s %-30s %-30s %s\n' "" "$gameName" "$referenceName" "ratio"
row() {
  local label=$1 column=$2 scale=$3 unit=$4 digits=$5
  read -r gm gl gh < <(stats "${6:-$work/game}" "$column")
  read -r rm rl rh < <(stats "${7:-$work/reference}" "$column")
  awk -v label="$label" -v s="$scale" -v u="$unit" -v d="$digits" -v gm="$gm" -v gl="$gl" -v gh="$gh" \
      -v rm="$rm" -v rl="$rl" -v rh="$rh" 'BEGIN {
    ratio = rm > 0 ? sprintf("%.2f", gm / rm) : (gm > 0 ? "(reference 0)" : "both 0")
    printf "%-26s %-30s %-30s %s\n", label,
      sprintf("%.*f %s [%.*f .. %.*f]", d, gm / s, u, d, gl / s, d, gh / s),
      sprintf("%.*f %s [%.*f .. %.*f]", d, rm / s, u, d, rl / s, d, rh / s), ratio }'
}
row "start to first window" 1 1000 ms 1 "$work/starts.game" "$work/starts.none"
row "peak memory (VmHWM)" 4 1024 MiB 1
read -r pm pl ph < <(stats "$work/prompt" 1)
read -r gm _ < <(stats "$work/game" 4)
awk -v pm="$pm" -v pl="$pl" -v ph="$ph" -v gm="$gm" 'BEGIN {
  printf "%-26s %-30s %-30s %.2f\n", "  beside one open prompt", "",
    sprintf("%.1f MiB [%.1f .. %.1f]", pm / 1024, pl / 1024, ph / 1024), gm / pm }'
row "idle CPU (/proc stat)" 2 1 "%" 2
row "idle CPU (schedstat)" 3 1 "%" 4
row "wake-ups (ctx switches)" 5 1 "/s" 1

if [ "${BENCH:-1}" = 1 ]; then
  echo
  echo "Benchmarks (Google Benchmark, offscreen, in the run folder beside the suit pictures)"
  (cd "$rundir" && QT_QPA_PLATFORM=offscreen "$build/bench/tallyvine_bench" --benchmark_format=csv \
     2>/dev/null) | awk -F, 'NR > 1 && $1 !~ /_cv"$/ {
    gsub(/"/, "", $1); printf "  %-40s %10.3f %s\n", $1, $3, $5 }'
fi
