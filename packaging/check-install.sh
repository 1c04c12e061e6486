#!/usr/bin/env bash
# Installs the built package with apt-get as a user would, smoke-tests the installed programs,
# then removes it again and checks that none of its files stay behind.
# usage: packaging/check-install.sh gasort_<version>_<arch>.deb PATH-TO-find_icon
set -euo pipefail
deb=$(realpath "$1")
find_icon=$(realpath "$2")
source_dir=$(realpath "$(dirname "$0")/..")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

step() { printf '== %s\n' "$*"; }

step "apt-get install $(basename "$deb")"
$sudo apt-get install -y -qq "$deb"
dpkg -L gasort | sort >"$scratch/files"
echo "$(wc -l <"$scratch/files") paths installed"

step "the installed programs"
command -v gasort gasort-lab
gasort-lab --version
(cd "$scratch" && gasort-lab run /usr/share/doc/gasort/examples/tournament.script \
  --decimal-separator . | cmp - /usr/share/doc/gasort/examples/tournament.expected-output)
echo "tournament.script replays to its expected output"
window=$("$source_dir/packaging/check-window.sh" gasort)
echo "$window"
# The installed program takes its icon from the theme, not the 64 x 64 picture compiled in
# for a program that the theme does not know.
if grep -qx ' Icon: 64x64' <<<"$window"; then
  echo "the installed gasort did not find its icon in the theme"
  exit 1
fi

step "menu entry and icon"
desktop-file-validate /usr/share/applications/gasort.desktop
grep -E '^(Name|Exec|Icon)=' /usr/share/applications/gasort.desktop
mkdir -m 700 "$scratch/runtime"
for size in 48 128 256; do
  XDG_RUNTIME_DIR="$scratch/runtime" xvfb-run -a "$find_icon" gasort "$size"
done

step "man gasort-lab (first lines)"
MANWIDTH=80 man gasort-lab 2>&1 | head -n 12

step "apt-get remove gasort"
$sudo apt-get remove -y -qq gasort
left=0
while read -r path; do
  # Folders that other packages own stay; the package's own files and folders must go.
  if [ -f "$path" ] || [ -L "$path" ]; then
    echo "left behind: $path"
    left=1
  elif [ -d "$path" ] && ! dpkg -S "$path" >/dev/null 2>&1; then
    echo "left behind: $path/ holding: $(ls -A "$path" | tr '\n' ' ')"
    left=1
  fi
done <"$scratch/files"
if dpkg-query -W -f='${Status}' gasort 2>/dev/null | grep -q installed; then
  echo "gasort is still installed"
  left=1
fi
[ "$left" -eq 0 ] && echo "nothing of the package is left"
[ "$left" -eq 0 ]
