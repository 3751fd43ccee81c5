#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adds the line "SPDX-License-Identifier: GPL-3.0-or-later", in each language's
# comment form, at the top of every source file the project wrote where it is
# missing (after a "#!" line, a Python coding line or an XML declaration).
# Running it again changes nothing.
#   scripts/add-spdx.sh          add the line where it is missing
#   scripts/add-spdx.sh --check  only list the files without it; exit 1 if any
# The files are those git tracks (every file below the project folder outside
# build folders when git is not at hand); data files are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

tag="SPDX-License-Identifier: GPL-3.0-or-later"

list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files
  else
    find . \( -path ./.git -o -path './build*' -o -name node_modules \
      -o -path ./tools/mapgen/build -o -path ./tools/mapgen/sources \
      -o -path ./tools/mapgen/work \) -prune -o -type f -print | sed 's|^\./||' | sort
  fi
}

# The comment form of a file: slash (//), hash (#), xml (<!-- -->); nothing
# for data and for texts that are no source code.
style_of() {
  case "$1" in
    data/ReadOnly/*|data/mapgen-masks/*|tests/data/*) return 0 ;;
  esac
  case "${1##*/}" in
    *.cpp|*.h|*.mjs|*.js) echo slash ;;
    CMakeLists.txt|*.cmake|*.sh|*.py|*.desktop.in) echo hash ;;
    *.svg|*.xml.in) echo xml ;;
    .*|*.*) ;;
    *) [ "$(head -c 2 "$1")" = "#!" ] && echo hash ;;
  esac
  return 0
}

# Number of leading lines the new line goes after.
lines_before() {
  local file=$1 style=$2 first second
  first=$(head -n 1 "$file")
  case $style in
    xml)
      [[ $first == "<?xml"* ]] && echo 1 || echo 0 ;;
    *)
      if [[ $first == "#!"* ]]; then
        second=$(sed -n 2p "$file")
        if [ "$style" = hash ] && [[ $second =~ ^#.*coding[:=] ]]; then echo 2; else echo 1; fi
      else
        echo 0
      fi ;;
  esac
}

missing=0
while IFS= read -r file; do
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  style=$(style_of "$file")
  [ -n "$style" ] || continue
  head -n 5 "$file" | grep -Eq "^(// |# |<!-- )$tag( -->)?\$" && continue
  missing=$((missing + 1))
  if [ $check -eq 1 ]; then
    echo "no SPDX line: $file"
    continue
  fi
  case $style in
    slash) line="// $tag" ;;
    hash) line="# $tag" ;;
    xml) line="<!-- $tag -->" ;;
  esac
  n=$(lines_before "$file" "$style")
  tmp=$(mktemp "$file.spdx.XXXXXX")
  awk -v n="$n" -v line="$line" 'NR == n + 1 { print line } { print } END { if (NR <= n) print line }' \
    "$file" > "$tmp"
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  echo "added: $file"
done < <(list_files)

if [ $check -eq 1 ] && [ $missing -gt 0 ]; then
  echo "$missing source file(s) without the line \"$tag\"; run scripts/add-spdx.sh" >&2
  exit 1
fi
exit 0
