#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev fonts-wqy-microhei fontconfig
  libcurl4-openssl-dev
)
# The Linux services hand addresses and folders to xdg-open.
packages+=(xdg-utils)
# The desktop's player: GStreamer's playbin with its gtksink picture, and the elements that read and decode media.
packages+=(libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-gtk3 gstreamer1.0-libav)
# Browser panes on WebKitGTK 4.1 (brings GTK 3 and libsoup 3, whose server serves the program folder to the panes).
packages+=(libwebkit2gtk-4.1-dev)
# The demo site: its server (cpp-httplib, whose header pulls in OpenSSL, zlib and Brotli), and
# GStreamer for the clips the build makes (VP8, Vorbis, WebM, and textoverlay from -x).
packages+=(libcpp-httplib-dev libssl-dev zlib1g-dev libbrotli-dev
           gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-x)
# The desktop windows: GTK 3 (with cairo, pango and the icon theme of its message boxes).
packages+=(libgtk-3-dev adwaita-icon-theme)
# --fuzz: clang 14, its libFuzzer and sanitizer runtimes, and the symbolizer for their stacks.
fuzz_packages=(clang-14 libclang-rt-14-dev llvm-14)
for option in "$@"; do
  case "$option" in
    # The desktop's tests: a virtual display with its own session bus, clicks and keys
    # driven by xdotool, screenshots taken by imagemagick's import.
    --tests) packages+=(util-linux nodejs chromium nginx curl libgdk-pixbuf2.0-bin "${fuzz_packages[@]}")
      packages+=(xvfb xauth dbus dbus-x11 xdotool imagemagick) ;;
    --fuzz) packages+=("${fuzz_packages[@]}") ;;
  esac
done
# --tests: iproute2's ip makes the network links of the adapter tests and lists them to compare.
[[ " $* " == *" --tests "* ]] && packages+=(iproute2)
# The game site's player and the .deb: npm fetches Ruffle at build time, dpkg-shlibdeps names
# the package's dependencies.
packages+=(nodejs dpkg-dev)
# npm comes with nodejs from NodeSource, and Debian's npm package conflicts with that one.
command -v npm >/dev/null || packages+=(npm)
# --tests: the games played in Chromium on a virtual display, keys sent with xdotool, the
# screen grabbed with ImageMagick; the package's menu entries validated.
for option in "$@"; do
  [ "$option" = --tests ] && packages+=(xvfb xauth dbus xdotool imagemagick desktop-file-utils)
done

# The desktop's tray icon, balloons and boss key: GtkStatusIcon or AppIndicator, libnotify, keybinder on X11.
packages+=(libgtk-3-dev libx11-dev libnotify-dev libkeybinder-3.0-dev libayatana-appindicator3-dev)
# Their tests and the player's: a virtual display in a session bus of its own, a notification area (trayer),
# a notification service (dunst), key and mouse input (xdotool), screenshots (imagemagick), nginx.
for option in "$@"; do
  if [ "$option" = --tests ]; then packages+=(xvfb xauth dbus dbus-x11 trayer dunst xdotool imagemagick nginx); fi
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
