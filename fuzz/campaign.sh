#!/bin/sh
# Runs one fuzz target for a given time, starting from its committed corpus, then merges what the run found
# back into that corpus, minimised: the named seeds stay, and a found input is kept only where it reaches
# code the others do not.
# Usage: campaign.sh <target> <corpus folder> <scratch folder>
# FUZZ_SECONDS (default 600) is the run's length and FUZZ_JOBS (default 2) the processes it runs at once.
set -u
target=$1 corpus=$2 scratch=$3
seconds=${FUZZ_SECONDS:-600} jobs=${FUZZ_JOBS:-2}
name=$(basename "$target")
rm -rf "$scratch" && mkdir -p "$scratch/found" "$scratch/merged"
cp "$corpus"/* "$scratch/found/"
log=$scratch/campaign.log
echo "$name: ${seconds} s in $jobs processes, log in $log"
"$target" -fork="$jobs" -max_total_time="$seconds" -artifact_prefix="$scratch/" "$scratch/found" >"$log" 2>&1
status=$?
grep -E '^#[0-9]+' "$log" | tail -n 1
if [ $status -ne 0 ]; then
  tail -n 40 "$log"
  echo "$name: the campaign failed; its input is in $scratch"
  exit $status
fi
# libFuzzer names what it finds by the content's SHA-1; every other name is a seed written by hand.
ls "$corpus" | grep -vE '^[0-9a-f]{40}$' | while read -r seed; do cp "$corpus/$seed" "$scratch/merged/"; done
if ! "$target" -merge=1 "$scratch/merged" "$scratch/found" >"$scratch/merge.log" 2>&1; then
  tail -n 20 "$scratch/merge.log"
  exit 1
fi
rm -f "$corpus"/*
cp "$scratch/merged"/* "$corpus/"
echo "$name: $(ls "$corpus" | wc -l) inputs, $(cat "$corpus"/* | wc -c) bytes in $corpus"
