#!/usr/bin/env bash
# Starts the window program under a virtual X server and waits until its main window is
# mapped at the designed size and has an icon of its own; prints the size and the icon's
# sizes, then closes it.
# usage: packaging/check-window.sh PATH-TO-gasort
set -euo pipefail
program=$1
title="Sorting problem by GA permutation method"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export program title XDG_RUNTIME_DIR=$runtime
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$program" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  for _ in $(seq 100); do
    if info=$(xwininfo -name "$title" 2>/dev/null) && grep -q IsViewable <<<"$info"; then
      grep -E "Width|Height" <<<"$info" | tr -s " "
      # A desktop shows the picture of _NET_WM_ICON in its task bar and window switcher; the
      # program sets it right after its first paint.
      for _ in $(seq 50); do
        sizes=$(xprop -name "$title" _NET_WM_ICON |
          sed -n "s/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p")
        [ -n "$sizes" ] && break
        sleep 0.1
      done
      if [ -z "$sizes" ]; then
        echo "the window has no icon (_NET_WM_ICON)"
        exit 1
      fi
      echo " Icon: $(paste -sd " " <<<"$sizes")"
      exit 0
    fi
    kill -0 $pid 2>/dev/null || { echo "gasort ended before showing its window"; exit 1; }
    sleep 0.1
  done
  echo "no window \"$title\" appeared"
  exit 1
'
