#!/usr/bin/env bash
# Checks a built package without installing it: lintian, the menu entry and metadata
# validators, the manual pages, and the unpacked programs themselves.
# usage: packaging/check-package.sh gasort_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

step() { printf '== %s\n' "$*"; }

step "lintian (errors fail; warnings and notes are listed)"
status=0
report=$(lintian --fail-on error --display-info "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ]

dpkg-deb -x "$deb" "$scratch/root"
usr="$scratch/root/usr"

step "desktop-file-validate (anything it says fails: a hint of two main categories too)"
report=$(desktop-file-validate "$usr/share/applications/gasort.desktop" 2>&1) || true
if [ -n "$report" ]; then
  printf '%s\n' "$report"
  exit 1
fi

step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml

step "manual pages: man --warnings, and every command and option on a tag line of its own"
render() { MANWIDTH=80 man -l "$1" 2>/dev/null; }
for page in "$usr"/share/man/man1/*.1.gz; do
  name=$(basename "$page")
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    printf '%s:\n%s\n' "$name" "$warnings"
    exit 1
  fi
  # .TP and .TQ take the one line after them as the entry's tag. Rendered, each tag of the
  # COMMANDS and OPTIONS sections must stand alone on its line: a name written over two lines
  # of the source shows its second half in the entry's text instead.
  render "$page" | awk '/^[A-Z]/ { keep = ($0 == "COMMANDS" || $0 == "OPTIONS") } keep' \
    >"$scratch/entries"
  zcat "$page" | awk '/^\.SH/ { keep = ($2 ~ /^"?(COMMANDS|OPTIONS)"?$/) }
    keep && previous ~ /^\.T[PQ]$/ { print } { previous = $0 }' >"$scratch/tags"
  while IFS= read -r tag; do
    shown=$(printf '.TH T 1\n.SH S\n%s\n' "$tag" | render - | sed -n 's/^ \{7\}\(\S.*\)/\1/p')
    echo "$shown" >>"$scratch/$name.tags"
    if ! grep -qxF "       $shown" "$scratch/entries"; then
      echo "$name: the entry \"$shown\" does not stand alone on its tag line:"
      grep -F "       $shown" "$scratch/entries" | head -n 1
      exit 1
    fi
  done <"$scratch/tags"
  echo "$name: $(wc -l <"$scratch/tags") command and option entries"
done

step "the unpacked gasort-lab"
version=$(sed -n 's/^project(gasort VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ "$("$usr/bin/gasort-lab" --version)" = "gasort-lab $version" ]
examples="$usr/share/doc/gasort/examples"
mkdir "$scratch/run"
(cd "$scratch/run" &&
  "$usr/bin/gasort-lab" run "$examples/roulette.script" --decimal-separator . >roulette.out)
cmp "$scratch/run/roulette.out" "$examples/roulette.expected-output"
cmp "$scratch/run/roulette.csv" "$examples/roulette.expected-csv"

step "Depends names the window's font"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -qw fonts-liberation2 <<<"$depends"

step "the unpacked gasort without a display: --version, --help, and one line for the window"
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/gasort" "$@"; }
[ "$(without_display --version 2>&1)" = "gasort $version" ]
without_display --help >"$scratch/help" 2>&1
head -n 1 "$scratch/help"
status=0
without_display >"$scratch/out" 2>&1 || status=$?
cat "$scratch/out"
[ "$status" -eq 1 ]
[ "$(wc -l <"$scratch/out")" -eq 1 ]
# --help and the manual page's OPTIONS name the options alike.
awk -F '  +' '/^  -/ { print $2 }' "$scratch/help" | diff - "$scratch/gasort.1.gz.tags"

step "the unpacked gasort shows its window with an icon, and says nothing of its font"
"$source_dir/packaging/check-window.sh" "$usr/bin/gasort" 2>"$scratch/window.err"
cat "$scratch/window.err"
if grep -q 'is not installed' "$scratch/window.err"; then exit 1; fi

step "the unpacked gasort says when the window's font is missing"
# A font set-up that knows only the DejaVu faces, as on a machine without the dependency.
cat >"$scratch/fonts.conf" <<EOF
<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$scratch/font-cache</cachedir>
</fontconfig>
EOF
FONTCONFIG_FILE="$scratch/fonts.conf" "$source_dir/packaging/check-window.sh" "$usr/bin/gasort" \
  2>"$scratch/window.err" >/dev/null
cat "$scratch/window.err"
grep -q '^gasort: the font "Liberation Sans" is not installed' "$scratch/window.err"

echo "package checks passed: $(basename "$deb")"
