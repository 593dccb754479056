#!/bin/sh
# Runs one fuzz target for a bounded number of inputs from a fixed seed and prints its executions per second.
# Usage: run_target.sh <target> <runs> <found folder> <seed folder>
set -u
target=$1 runs=$2 found=$3 seeds=$4
log=$found.log
rm -rf "$found" && mkdir -p "$found"
# Timed here: libFuzzer's own figure counts whole seconds, so a run shorter than one says 0.
start=$(date +%s%N)
"$target" -runs="$runs" -seed=1 "$found" "$seeds" >"$log" 2>&1
status=$?
rate=$(awk -v runs="$runs" -v ns=$(($(date +%s%N) - start)) 'BEGIN { printf "%d", runs * 1e9 / ns }')
echo "$(basename "$target"): ${rate:-?} executions per second over $runs inputs"
if [ $status -ne 0 ]; then
  tail -n 40 "$log"
  exit $status
fi
