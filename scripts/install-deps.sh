#!/usr/bin/env bash
# Installs every Debian package gasort needs to build, test and run. Does nothing when all are
# present; otherwise runs apt-get (through sudo when not root), waiting up to
# GASORT_APT_LOCK_WAIT seconds (600) for another apt-get or dpkg to release the package lock.
# With --packaging it adds the tools that build and check the Debian package, with --arm64 the
# cross compiler and emulator, with --wasm the WebAssembly compiler, node and what builds the
# browser version in the same folder, with --web those and what tests it in headless Chromium.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xauth imagemagick
  clang-format parallel
)
for option in "$@"; do
  case "$option" in
    --packaging) packages+=(dpkg-dev file fakeroot lintian desktop-file-utils appstream man-db x11-utils) ;;
    --arm64) packages+=(g++-aarch64-linux-gnu qemu-user-static googletest) ;;
    --wasm) packages+=(emscripten binaryen nodejs python3 python3-fonttools python3-brotli
      librsvg2-bin) ;;
    --web) packages+=(emscripten binaryen nodejs python3 python3-fonttools python3-brotli
      librsvg2-bin chromium chromium-driver python3-selenium python3-pytest)
      # The browser tests install axe-core with npm; a node that brings its own npm needs none.
      command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

# A package counts as present once it is unpacked and configured, even while its triggers
# (a font cache, the manual page index) still wait to run: "triggers-pending" and
# "triggers-awaited" are installed packages, and so is one on hold.
installed() {
  dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null |
    grep -qxE 'installed|triggers-pending|triggers-awaited'
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Another apt-get or dpkg (an update running in the background, a second build) holds the
# package lock for a while; wait for it rather than fail, but not for ever.
lock_wait=${GASORT_APT_LOCK_WAIT:-600}
lock_errors='Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock'
apt_get() {
  local deadline=$((SECONDS + lock_wait)) said_waiting="" status errors
  errors=$(mktemp)
  while :; do
    status=0
    # apt's messages in English, so that a held lock is recognised in every locale; env passes
    # the settings through sudo, which would drop them.
    $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors" || status=$?
    if [ "$status" -eq 0 ] || ! grep -qE "$lock_errors" "$errors"; then
      cat "$errors" >&2
      rm -f "$errors"
      return "$status"
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      cat "$errors" >&2
      rm -f "$errors"
      echo "install-deps: the package lock was still held after ${lock_wait} s;" \
        "run this again when the other apt-get or dpkg has finished" >&2
      return 1
    fi
    if [ -z "$said_waiting" ]; then
      echo "install-deps: another apt-get or dpkg holds the package lock;" \
        "waiting for it (at most ${lock_wait} s)" >&2
      said_waiting=1
    fi
    sleep 2
  done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
