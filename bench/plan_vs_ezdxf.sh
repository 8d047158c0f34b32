#!/usr/bin/env bash
# The permission plan of the largest design built and written by zwp's engine, beside
# ezdxf (python3-ezdxf) building and writing the same entities, and how many times faster
# zwp is by CPU time.
# Usage: bench/plan_vs_ezdxf.sh [BUILD] [REPEATS]
set -euo pipefail
build=${1:-build}
repeats=${2:-20}
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ZWP_PLAN_BENCH_FILE=$scratch/largest.dxf
"$build/bench/plan_bench" --benchmark_filter='BM_LargestPlan' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_out="$scratch/zwp.json" --benchmark_out_format=json
/usr/bin/python3 "$here/plan_ezdxf.py" "$ZWP_PLAN_BENCH_FILE" "$repeats" "$scratch/zwp.json"
