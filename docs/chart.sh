#!/usr/bin/env bash
# docs/chart.png: the chart of the record file that examples/long-roulette.script writes (120
# individuals, 99 roulette cycles), made as the README shows, in a scratch folder.
# usage: docs/chart.sh PATH-TO-gasort-lab
set -euo pipefail
lab=$(realpath "$1")
docs=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$lab" run "$docs/../examples/long-roulette.script" >/dev/null
QT_QPA_PLATFORM=offscreen "$lab" chart long-roulette.csv -o "$docs/chart.png" >/dev/null
