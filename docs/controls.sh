#!/bin/sh
# The README's table of the controls, written again from the control table, where every
# control's purpose is kept: the table between its heading row and the first line after it
# that is not a table row.
# usage: docs/controls.sh GASORT-LAB
set -eu
lab=$1
cd "$(dirname "$0")/.."
table=$(mktemp)
trap 'rm -f "$table"' EXIT
"$lab" controls --markdown > "$table"
awk -v table="$table" '
    !done && $0 == "| Control | What it does |" {
        while ((getline line < table) > 0) print line
        skipping = 1; done = 1; next
    }
    skipping && /^\|/ { next }
    { skipping = 0; print }
' README.md > README.md.new
cat README.md.new > README.md && rm README.md.new
