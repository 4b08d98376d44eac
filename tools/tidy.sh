#!/usr/bin/env bash
# Runs the static checks of .clang-tidy over every source file, or over the files given; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh default >/dev/null
if (($#)); then files=("$@"); else mapfile -t files < <(find src tools tests -name '*.cpp' | sort); fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy-16 -p build -quiet -j "$(nproc)" "${files[@]/#/$PWD/}" >"$log" 2>&1 || true
if grep -E '(warning|error):' "$log" | sort -u | grep .; then
  echo "The static checks found the above." >&2
  exit 1
fi
echo "The static checks found nothing in ${#files[@]} files."
