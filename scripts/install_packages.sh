#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev fonts-wqy-microhei fontconfig
  libcurl4-openssl-dev
)
# Browser panes on WebKitGTK 4.1 (brings GTK 3 and libsoup 3, whose server serves the program folder to the panes).
packages+=(libwebkit2gtk-4.1-dev)
# --fuzz: clang 14, its libFuzzer and sanitizer runtimes, and the symbolizer for their stacks.
fuzz_packages=(clang-14 libclang-rt-14-dev llvm-14)
for option in "$@"; do
  case "$option" in
    # The panes' tests: a virtual display with its own session bus, clicks and screenshots.
    --tests) packages+=(xvfb xauth dbus dbus-x11 xdotool imagemagick)
      packages+=(util-linux nodejs chromium nginx curl libgdk-pixbuf2.0-bin "${fuzz_packages[@]}") ;;
    --fuzz) packages+=("${fuzz_packages[@]}") ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
