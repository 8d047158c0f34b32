#!/usr/bin/env bash
# Whole-process timing of the zwp tool: `zwp --help`, `zwp model` and `zwp bom` on a sample
# design, each run RUNS times. Prints the mean CPU time (user + system, what the process
# itself costs, whatever else the machine is doing) and the mean and best wall time.
# The CPU time is the figure to compare: on a busy machine the wall time mostly waits.
# Usage: bench/zwp_startup.sh [BUILD] [RUNS] [DESIGN]
set -euo pipefail
build=${1:-build}
runs=${2:-50}
here=$(cd "$(dirname "$0")/.." && pwd)
design=$(realpath "${3:-$here/examples/insulated-10.5x16.ZWP}")
zwp=$(realpath "$build/stage/zwp")
cd "$(dirname "$zwp")"
export LC_ALL=C
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ZWP_REGISTRY_DIR=${ZWP_REGISTRY_DIR:-$tmp}

commands=("--help" "model $design --json" "bom $design --json")

# One command's figures over RUNS runs: "cpu wall best" in ms. Runs in a subshell of its
# own (the caller's $(...)), so `times` reports the children's CPU time of these runs alone;
# the clock is bash's own, so nothing else is started between them.
measure() {
  local -a args
  read -r -a args <<< "$1"
  local best=999999999 total=0 s e d i
  for ((i = 0; i < runs; i++)); do
    s=$EPOCHREALTIME
    "$zwp" "${args[@]}" > /dev/null
    e=$EPOCHREALTIME
    d=$((10#${e/./} - 10#${s/./}))
    total=$((total + d))
    ((d < best)) && best=$d
  done
  times > "$tmp/times"
  # second line: the children's user and system time, e.g. "0m0.120s 0m0.045s"
  sed -n 2p "$tmp/times" | awk -v t="$total" -v b="$best" -v n="$runs" '{
    split($1, u, "m"); split($2, s, "m")
    cpu = (u[1] * 60 + u[2] + s[1] * 60 + s[2]) * 1000
    printf "%8.2f %8.2f %8.2f", cpu / n, t / n / 1000, b / 1000 }'
}

printf "%-28s %8s %8s %8s   (ms, %d runs, %s)\n" "zwp command" "cpu" "wall" "best" "$runs" "$(basename "$design")"
# The floor on this machine now: a process that does nothing.
tool=$zwp zwp=/bin/true
printf "%-28s %s\n" "(/bin/true, for scale)" "$(measure "")"
zwp=$tool
for c in "${commands[@]}"; do
  label=${c//$design/DESIGN}
  "$zwp" $c > /dev/null # the page cache warmed
  printf "%-28s %s\n" "$label" "$(measure "$c")"
done
