#!/usr/bin/env bash
# docs/sweep.png and docs/sweep-summary.csv: examples/force-intensity.script swept over five
# forces, five intensities and 200 seeds (5,000 runs), made as the README shows, in a scratch
# folder that takes the runs' record files.
# usage: docs/sweep.sh PATH-TO-gasort-lab
set -euo pipefail
lab=$(realpath "$1")
docs=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$lab" sweep "$docs/../examples/force-intensity.script" --decimal-separator . \
  --vary force=1.02,1.05,1.1,1.2,1.5 --vary intensity=20,60,100,150,200 \
  --seeds 1-200 >force-intensity.csv
"$lab" summary force-intensity.csv >summary.csv
mv summary.csv "$docs/sweep-summary.csv"
QT_QPA_PLATFORM=offscreen "$lab" chart force-intensity.csv -o "$docs/sweep.png" >/dev/null
