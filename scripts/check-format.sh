#!/usr/bin/env bash
# Fails when a C++ file of the project is not laid out as the repository's .clang-format
# says; lists the files to run `clang-format -i` on.
set -uo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
bad=$(clang-format --dry-run "${files[@]}" 2>&1 | grep -E '^[^ ].*: warning:' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "These files are not formatted (run clang-format -i on them):"
  echo "$bad"
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format lays them out"
