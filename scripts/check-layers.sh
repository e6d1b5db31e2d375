#!/usr/bin/env bash
# Fails when an #include of src/ runs up the order of scripts/layers.txt, or when a
# logic folder includes a Qt header; names each such include by file and line.
#   check-layers.sh [--layers FILE] [SRC_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
layers="$root/scripts/layers.txt"
if [ "${1:-}" = "--layers" ]; then
  layers="$2"
  shift 2
fi
src="${1:-$root/src}"
[ -r "$layers" ] || { echo "layers: cannot read $layers" >&2; exit 2; }
[ -d "$src" ] || { echo "layers: no folder $src" >&2; exit 2; }
cd "$src"

# Every folder of src/ and its ui/, so that an include of a path elsewhere (the test
# support, a library) is told apart from one of our own folders.
folders="$(find . -mindepth 1 -maxdepth 2 -type d \( -path './*/ui' -o ! -path './*/*' \) |
  sed 's|^\./||' | sort | tr '\n' ' ')"

find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort |
  xargs -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' |
  awk -v layers="$layers" -v folders="$folders" '
    BEGIN {
      n = split(folders, f, " ")
      for (i = 1; i <= n; ++i) known[f[i]] = 1
      rank = 0
      while ((getline line < layers) > 0) {
        sub(/#.*/, "", line)
        if (line ~ /^[[:space:]]*$/) continue
        ontop = line ~ /[[:space:]]on[[:space:]]+top[[:space:]]*$/
        sub(/[[:space:]]on[[:space:]]+top[[:space:]]*$/, "", line)
        m = split(line, u, /[[:space:]]+/)
        lines[++rank] = line
        for (j = 1; j <= m; ++j) {
          if (u[j] == "") continue
          level[u[j]] = rank
          if (ontop) top[u[j]] = 1
        }
      }
      bad = 0
      for (k in known) if (!(k in level)) {
        printf "src/%s: the folder is on no line of %s\n", k, layers
        bad = 1
      }
    }
    function unit(path,   p, c) {
      c = split(path, p, "/")
      if (c >= 3 && p[2] == "ui") return p[1] "/ui"
      if (c >= 2 && p[2] == "ui" && path ~ /\/$/) return p[1] "/ui"
      return p[1]
    }
    function folderof(u) { sub(/\/ui$/, "", u); return u }
    {
      # file:line:text
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      lineno = rest; sub(/:.*/, "", lineno)
      text = substr(rest, length(lineno) + 2)
      from = unit(file)
      if (!(from in level)) next
      logic = from !~ /\/ui$/ && from != "app"
      if (match(text, /<[^>]+>/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
        if (logic && header ~ /^Q/) {
          printf "src/%s:%s: the logic folder %s includes the Qt header <%s>\n", file, lineno, from, header
          bad = 1
        }
        next
      }
      if (!match(text, /"[^"]+"/)) next
      header = substr(text, RSTART + 1, RLENGTH - 2)
      if (header !~ /\//) next
      to = unit(header)
      if (!(to in known) && !(folderof(to) in known)) next
      if (from == to) next
      if (!(to in level)) {
        printf "src/%s:%s: includes \"%s\" of src/%s, which is on no line of the layers\n", file, lineno, header, to
        bad = 1
        next
      }
      if (folderof(to) in top && folderof(from) != folderof(to) && from != "app") {
        printf "src/%s:%s: includes \"%s\": nothing but app and %s itself includes %s\n", file, lineno, header, folderof(to), to
        bad = 1
        next
      }
      if (level[to] <= level[from]) {
        how = level[to] == level[from] ? "beside it on its line" : "above it"
        printf "src/%s:%s: includes \"%s\": %s may not include %s, which is %s\n", file, lineno, header, from, to, how
        bad = 1
      }
    }
    END { exit bad }
  ' && echo "layers: every include of $src runs down the order of $(basename "$layers")"
