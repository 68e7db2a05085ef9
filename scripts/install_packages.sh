#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev fonts-wqy-microhei fontconfig
  libcurl4-openssl-dev
)
# The demo site: its server (cpp-httplib, whose header pulls in OpenSSL, zlib and Brotli), and
# GStreamer for the clips the build makes (VP8, Vorbis, WebM, and textoverlay from -x).
packages+=(libcpp-httplib-dev libssl-dev zlib1g-dev libbrotli-dev
           gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-x)
# --fuzz: clang 14, its libFuzzer and sanitizer runtimes, and the symbolizer for their stacks.
fuzz_packages=(clang-14 libclang-rt-14-dev llvm-14)
for option in "$@"; do
  case "$option" in
    --tests) packages+=(util-linux nodejs chromium nginx curl libgdk-pixbuf2.0-bin "${fuzz_packages[@]}") ;;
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
