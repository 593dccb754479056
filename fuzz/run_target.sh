#!/bin/sh
# Runs one fuzz target for a bounded number of inputs from a fixed seed and prints its executions per second.
# Usage: run_target.sh <target> <runs> <found folder> <seed folder>
set -u
target=$1 runs=$2 found=$3 seeds=$4
log=$found.log
rm -rf "$found" && mkdir -p "$found"
"$target" -runs="$runs" -seed=1 -print_final_stats=1 "$found" "$seeds" >"$log" 2>&1
status=$?
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
echo "$(basename "$target"): ${rate:-?} executions per second over $runs inputs"
if [ $status -ne 0 ]; then
  tail -n 40 "$log"
  exit $status
fi
