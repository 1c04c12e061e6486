#!/usr/bin/env bash
# Replays every example script through a gasort-lab given as a command (a native binary, one
# run under qemu or node) and compares its output and record file with the expected ones,
# byte for byte; then charts the record and compares the SVG with the expected one, which the
# core writes the same on every processor. Usage: scripts/replay-examples.sh COMMAND [ARG...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
examples=$(cd "$(dirname "$0")/../examples" && pwd)
# Commands named by a relative path still run from the scratch folder.
args=("$@")
for i in "${!args[@]}"; do
  case "${args[$i]}" in
    */*) [ -e "${args[$i]}" ] && args[$i]=$(realpath "${args[$i]}") ;;
  esac
done
set -- "${args[@]}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
status=0
for expected in "$examples"/*.expected-output; do
  name=$(basename "$expected" .expected-output)
  if "$@" run "$examples/$name.script" --decimal-separator . >"$name.output" &&
     cmp -s "$name.output" "$expected" &&
     cmp -s "$name.csv" "$examples/$name.expected-csv"; then
    echo "$name: output and record file identical"
  else
    echo "$name: differs from examples/$name.expected-*" >&2
    status=1
    continue
  fi
  if "$@" chart "$name.csv" -o "$name.svg" >/dev/null &&
     cmp -s "$name.svg" "$examples/$name.expected-svg"; then
    echo "$name: chart identical"
  else
    echo "$name: chart differs from examples/$name.expected-svg" >&2
    status=1
  fi
done
exit $status
