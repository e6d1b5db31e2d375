#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, all at once, each from its
# seeds and kept inputs. What a target finds is left in <build>/fuzz-findings/<reader>/;
# any finding fails the run.
#
#   scripts/fuzz.sh <fuzz build dir> [seconds per target]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
seconds="${2:-15}"

# Every target the fuzz build made, so that a new one is never left out.
readers=()
for program in "$build"/fuzz/*_fuzz; do
  [ -x "$program" ] && readers+=("$(basename "$program" _fuzz)")
done
if [ "${#readers[@]}" -eq 0 ]; then
  echo "fuzz: no fuzz targets in $build/fuzz (build the nrx_fuzzers target first)"
  exit 1
fi
work="$build/fuzz-work"
findings="$build/fuzz-findings"
rm -rf "$work" "$findings"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

pids=()
for r in "${readers[@]}"; do
  # The corpus grows in a scratch folder; the kept inputs stay as they are.
  mkdir -p "$work/$r" "$findings/$r"
  inputs=("$root/fuzz/corpus/$r")
  [ -d "$root/fuzz/regressions/$r" ] && inputs+=("$root/fuzz/regressions/$r")
  # The league folders go to memory where there is one: the targets write many files.
  TMPDIR="$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")" \
    "$build/fuzz/${r}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$r/" "$work/$r" "${inputs[@]}" \
    > "$build/fuzz-$r.log" 2>&1 &
  pids+=($!)
done

# A figure of a target's final statistics.
final_stat() { grep -E "^stat::$1" "$build/fuzz-$r.log" | awk '{print $2}'; }

failed=0
for i in "${!readers[@]}"; do
  r="${readers[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz $r: $(final_stat number_of_executed_units) inputs ($(final_stat average_exec_per_sec) a second), nothing found"
  else
    failed=1
    echo "fuzz $r: FOUND A FAULT (input kept in $findings/$r/)"
    grep -E -A25 'ERROR:|runtime error|==ERROR|deadly signal|timeout' "$build/fuzz-$r.log" | head -60
  fi
done
rm -rf "$work"
exit "$failed"
