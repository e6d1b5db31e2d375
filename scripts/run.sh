#!/usr/bin/env bash
# Installs what is needed, builds the program (Release) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNRX_BUILD_TESTS=OFF
cmake --build build-release --parallel "$(nproc)"

program="$root/build-release/src/app/nrx2004"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
