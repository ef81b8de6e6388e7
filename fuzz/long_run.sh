#!/usr/bin/env bash
# A long fuzzing run outside CI: every harness of a built test tree, over many
# mutator seeds.  CI runs each harness once with its fixed seed; this runs it
# with seeds 1..SEEDS, RUNS inputs each (0: as many as in CI), JOBS harness
# runs at a time.
#
#   fuzz/long_run.sh BUILD_DIR [SEEDS=100] [RUNS=0] [JOBS=2] [FILTER=.]
#
# FILTER is a regular expression on the harness names (e.g. 'shp|dbf').  Each
# run is stopped after 300 s (ZX_FUZZ_TIMEOUT), as ctest stops it, and counts
# as a fault.  An
# input that stops a harness is kept as OUT/<harness>-seed-<n>.input (OUT is
# BUILD_DIR/fuzz-long-run), with the sanitizer's report beside it; run it
# alone again with `BUILD_DIR/fuzz/fuzz_<harness> OUT/<file>.input 0`.
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR [SEEDS] [RUNS] [JOBS] [FILTER]}
seeds=${2:-100}
runs=${3:-0}
jobs=${4:-2}
filter=${5:-.}
timeout=${ZX_FUZZ_TIMEOUT:-300}  # seconds a run may take, as ctest gives each harness
out="$build/fuzz-long-run"
mkdir -p "$out"

# Each harness with the arguments ctest gives it (seed folder, runs, dictionary).
ctest --test-dir "$build" -R '^fuzz_' --show-only=json-v1 |
    python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    print("\t".join(test["command"]))' |
    grep -E "fuzz_[^/]*(${filter})" >"$out/harnesses.tsv"

run_one() {
    local seed=$1 line=$2
    IFS=$'\t' read -r -a command <<<"$line"
    local program=${command[0]} name
    name=$(basename "$program")
    name=${name#fuzz_}
    local keep="$out/$name-seed-$seed.input"
    [ "$runs" -gt 0 ] && command[2]=$runs
    # The same limit as ctest's: a run that hangs is a fault too.
    local status=0
    ZX_FUZZ_SEED=$seed ZX_FUZZ_KEEP=$keep ASAN_OPTIONS=detect_leaks=1 \
        timeout --kill-after=10 "$timeout" "${command[@]}" >"$out/$name-seed-$seed.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        [ "$status" -eq 124 ] || [ "$status" -eq 137 ] && echo "(stopped after $timeout s)" >>"$out/$name-seed-$seed.log"
        echo "FAULT $name seed $seed: $keep"
        return 1
    fi
    rm -f "$out/$name-seed-$seed.log"
}
export -f run_one
export out runs timeout

start=$(date +%s)
count=$(wc -l <"$out/harnesses.tsv")
echo "$count harnesses x $seeds seeds x $([ "$runs" -gt 0 ] && echo "$runs" || echo "CI's count of") inputs, $jobs at a time, faults kept in $out"
for ((seed = 1; seed <= seeds; ++seed)); do
    while IFS= read -r line; do printf '%s\0%s\0' "$seed" "$line"; done <"$out/harnesses.tsv"
done | xargs -0 -n 2 -P "$jobs" bash -c 'run_one "$0" "$1"'
status=$?
echo "done in $(($(date +%s) - start)) s"
exit $((status != 0))
