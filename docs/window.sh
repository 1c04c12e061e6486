#!/usr/bin/env bash
# docs/window.png: docs/window.script played on the real window under a virtual X server, at
# scale 1, in Qt's own style and with "." as the decimal separator, whatever the desktop
# around it would choose.
# usage: docs/window.sh PATH-TO-window_shot
set -euo pipefail
shot=$1
docs=$(cd "$(dirname "$0")" && pwd)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORM \
  -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u GNOME_DESKTOP_SESSION_ID -u KDE_FULL_SESSION \
  LC_ALL=C.UTF-8 QT_QPA_PLATFORMTHEME= QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=96 \
  XDG_RUNTIME_DIR="$runtime" \
  xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  "$shot" "$docs/window.script" "$docs/window.png" >/dev/null
