#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev fonts-wqy-microhei fontconfig
  libcurl4-openssl-dev
)
# The desktop windows: GTK 3 (with cairo, pango and the icon theme of its message boxes).
packages+=(libgtk-3-dev adwaita-icon-theme)
# --fuzz: clang 14, its libFuzzer and sanitizer runtimes, and the symbolizer for their stacks.
fuzz_packages=(clang-14 libclang-rt-14-dev llvm-14)
for option in "$@"; do
  case "$option" in
    --tests) packages+=(util-linux nodejs chromium nginx curl libgdk-pixbuf2.0-bin "${fuzz_packages[@]}")
      # The desktop windows' tests: a virtual display and session bus, the mouse and keys
      # driven by xdotool, screenshots taken by imagemagick's import.
      packages+=(xvfb xauth dbus dbus-x11 xdotool imagemagick) ;;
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
