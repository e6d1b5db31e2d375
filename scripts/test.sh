#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and runs every test; then
# builds again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them again;
# last, fuzzes every reader of league files for a bounded time (clang and libFuzzer).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh
scripts/check-format.sh
scripts/check-layers-test.sh
scripts/check-layers.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# A PostgreSQL server of its own for the shared bowler database tests, stopped at the
# end whatever happens.
pg_dir="$(mktemp -u "${TMPDIR:-/tmp}/nrx-postgres.XXXXXX")"
trap 'scripts/test-postgres.sh stop "$pg_dir"' EXIT
pg_env="$(scripts/test-postgres.sh start "$pg_dir")"
eval "$pg_env"

# The libraries are shared: linked statically, the several hundred test programs of the
# sanitizer build alone take tens of gigabytes.
run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja -DNRX_WERROR=ON -DNRX_BUILD_BENCH=ON -DNRX_SHARED_LIBS=ON "$@"
  cmake --build "$dir" --parallel "$jobs"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

echo "== build and test"
run_suite build -DCMAKE_BUILD_TYPE=Debug

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DNRX_SANITIZE=ON

echo "== fuzz the readers of league files"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DNRX_FUZZ=ON -DNRX_BUILD_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O2
cmake --build build-fuzz --parallel "$jobs" --target nrx_fuzzers
scripts/fuzz.sh build-fuzz 15
