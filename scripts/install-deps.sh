#!/usr/bin/env bash
# Installs every Debian package gasort needs to build, test and run. Does nothing when all are
# present; otherwise runs apt-get (through sudo when not root). With --packaging it adds the
# tools that build and check the Debian package, with --arm64 the cross compiler and emulator,
# with --wasm the WebAssembly compiler and node, with --web those that build the browser
# version and test it in headless Chromium.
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
    --wasm) packages+=(emscripten nodejs) ;;
    --web) packages+=(emscripten binaryen nodejs python3 python3-fonttools python3-brotli
      chromium chromium-driver python3-selenium python3-pytest) ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
