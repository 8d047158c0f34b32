#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) of a ZWP_FUZZ build for SECONDS each, one
# after the other, and prints executions, coverage and corpus size per target. Each
# target starts from its seeds and reproducers (tests/fuzz) plus what earlier runs in
# the build folder found. A crash or a broken property stops that target and leaves
# the input in BUILD/fuzz/TARGET/; copy it to tests/fuzz/repro/TARGET/ to keep it as a test.
#   scripts/run-fuzz.sh BUILD SECONDS [TARGET...]
set -euo pipefail
build=${1:?build folder}
seconds=${2:?seconds per target}
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(project orcsp pricetable pricelist dicttable dictionary settings)
fi

names=()
for t in "${targets[@]}"; do names+=("fuzz_$t"); done
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${names[@]}" -- --no-print-directory

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
summary=()
for t in "${targets[@]}"; do
  work="$build/fuzz/$t"
  mkdir -p "$work/corpus"
  # Seeds and reproducers join the working corpus (libFuzzer reads folders only).
  while IFS= read -r input; do
    [ -n "$input" ] || continue
    if [ -d "$input" ]; then
      find "$input" -type f -exec cp -n {} "$work/corpus/" \;
    elif [ -f "$input" ]; then
      cp -n "$input" "$work/corpus/"
    fi
  done < "$build/tests/fuzz/fuzz_$t.inputs"
  echo "== fuzz_$t for ${seconds}s"
  log="$work/last-run.log"
  if "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$work/" "$work/corpus" > "$log" 2>&1; then
    result=clean
  else
    result="FAILED (see $log)"
    status=1
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  corpus=$(find "$work/corpus" -type f | wc -l)
  summary+=("fuzz_$t: ${execs:-?} executions, ${cov:-cov: ?}, corpus $corpus files, $result")
  echo "${summary[-1]}"
done
echo "== summary (${seconds}s per target)"
printf '%s\n' "${summary[@]}"
exit $status
