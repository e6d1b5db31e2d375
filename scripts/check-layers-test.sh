#!/usr/bin/env bash
# The layer check on scratch trees: it passes on a tree whose includes run down the
# order, and fails, naming file and line, on a planted wrong-way include, a Qt header in
# a logic folder, an include of the shell, and a folder the order does not place.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/check-layers.sh"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/nrx-layers.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# A small tree in the real folders' names: league, compute, weekly and their screens.
tree() {
  rm -rf "$scratch/src"
  mkdir -p "$scratch/src"/{foundation,league,compute,weekly,shell}/ui
  for d in foundation league compute weekly shell; do
    : >"$scratch/src/$d/$d.h"
    : >"$scratch/src/$d/ui/${d}_screen.h"
  done
  printf '#include "foundation/foundation.h"\n' >"$scratch/src/league/team_file.cpp"
  printf '#include <vector>\n#include "league/league.h"\n#include "foundation/foundation.h"\n' \
    >"$scratch/src/compute/pair_work.cpp"
  printf '#include "compute/compute.h"\n#include "support/fixture.h"\n' \
    >"$scratch/src/weekly/score_entry.cpp"
  printf '#include <QDialog>\n#include "weekly/weekly.h"\n#include "compute/ui/compute_screen.h"\n' \
    >"$scratch/src/weekly/ui/score_screen.cpp"
  printf '#include "shell/shell.h"\n#include "weekly/ui/weekly_screen.h"\n' \
    >"$scratch/src/shell/ui/main_window.cpp"
}

layers_of_scratch() {
  # The folders the scratch tree keeps, on their lines of the real order.
  { grep -E '^#' "$here/layers.txt"; printf '%s\n' app shell/ui weekly/ui compute/ui league/ui \
      foundation/ui "shell on top" weekly compute league foundation; } >"$scratch/layers.txt"
}

# expect_fail <what> <text the output must hold>
expect_fail() {
  local out
  if out="$("$check" --layers "$scratch/layers.txt" "$scratch/src" 2>&1)"; then
    fail "$1: the check passed"
  elif ! grep -qF -- "$2" <<<"$out"; then
    fail "$1: the output does not say \"$2\": $out"
  fi
}

layers_of_scratch

tree
out="$("$check" --layers "$scratch/layers.txt" "$scratch/src" 2>&1)" ||
  fail "a tree whose includes run down the order: $out"

tree
printf '#include "foundation/foundation.h"\n#include "compute/compute.h"\n' \
  >"$scratch/src/league/team_file.cpp"
expect_fail "league including compute" \
  'src/league/team_file.cpp:2: includes "compute/compute.h": league may not include compute'

tree
printf '#include "compute/ui/compute_screen.h"\n' >>"$scratch/src/compute/pair_work.cpp"
expect_fail "logic including a screen" 'src/compute/pair_work.cpp:4: includes "compute/ui/compute_screen.h"'

tree
printf '#include "weekly/ui/weekly_screen.h"\n' >"$scratch/src/compute/ui/results.cpp"
expect_fail "a screen including a screen above it" 'src/compute/ui/results.cpp:1:'

tree
printf '#include <string>\n  #  include <QString>\n' >"$scratch/src/league/names.h"
expect_fail "a Qt header in a logic folder" \
  'src/league/names.h:2: the logic folder league includes the Qt header <QString>'

tree
printf '#include "shell/shell.h"\n' >"$scratch/src/weekly/ui/menu.cpp"
expect_fail "the shell included from below" 'src/weekly/ui/menu.cpp:1: includes "shell/shell.h"'

tree
mkdir -p "$scratch/src/brackets"
: >"$scratch/src/brackets/draw.cpp"
expect_fail "a folder on no line" 'src/brackets: the folder is on no line'

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) of the layer check failed"
  exit 1
fi
echo "layer check: every case passed"
