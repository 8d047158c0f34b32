#!/usr/bin/env bash
# Start-up of the desktop program under Xvfb: from launch to the start screen painted, and
# from the click on a language to the main window painted. Prints the median of RUNS runs.
# Usage: bench/startup.sh [BUILD] [RUNS]
set -euo pipefail
if [ -z "${ZWP_BENCH_XVFB:-}" ]; then
  export ZWP_BENCH_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
build=${1:-build}
runs=${2:-5}
program=$(realpath "$build/stage/VartekZWPSoft2")
command -v xdotool >/dev/null || { echo "startup.sh needs xdotool" >&2; exit 2; }

once() {
  local reg log
  reg=$(mktemp -d); log=$(mktemp)
  # Stored issuer data: the issuer dialog stays away, as on every start after the first.
  printf '[Software\\VartekZWP2]\nName="Bench Kft."\nAddr="Budapest"\nTel="1"\nFax="2"\n' > "$reg/HKEY_CURRENT_USER.ini"
  export ZWP_REGISTRY_DIR=$reg ZWP_TRACE_STARTUP=1
  local launched
  launched=$(date +%s%3N)
  "$program" 2> "$log" &
  local pid=$!
  for _ in $(seq 200); do grep -q start-screen-painted "$log" && break; sleep 0.05; done
  # The start screen is centred on the 1280x1024 screen; Hungarian's zone starts at (12, 87).
  xdotool mousemove $(( (1280 - 645) / 2 + 40 )) $(( (1024 - 485) / 2 + 110 )) click 1
  for _ in $(seq 200); do grep -q main-window-painted "$log" && break; sleep 0.05; done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  local painted clicked shown
  painted=$(awk '/start-screen-painted/ {print $2; exit}' "$log")
  clicked=$(awk '/language-clicked/ {print $2; exit}' "$log")
  shown=$(awk '/main-window-painted/ {print $2; exit}' "$log")
  echo "$((painted - launched)) $((shown - clicked))"
  rm -rf "$reg" "$log"
}

results=$(for i in $(seq "$runs"); do once; done)
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf 'start-up to start screen painted:      %s ms (median of %s)\n' "$(echo "$results" | cut -d' ' -f1 | median)" "$runs"
printf 'language click to main window painted: %s ms (median of %s)\n' "$(echo "$results" | cut -d' ' -f2 | median)" "$runs"
