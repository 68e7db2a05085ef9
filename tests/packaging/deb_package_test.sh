#!/usr/bin/env bash
# Builds the .deb of the build folder given, checks what it holds, installs it into a
# scratch root with dpkg, starts the installed game box once through its launcher, and
# removes the package again: every file must come and go. Leaves nothing behind.
#   deb_package_test.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
deb="$(ls "$scratch"/out/*.deb)"

# What the package holds.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$scratch/contents"
expected=(
  /usr/lib/pelmora/play
  /usr/lib/tornavi/play
  /usr/lib/tornavi/app/flash.htm
  /usr/lib/tornavi/app/ruffle/ruffle.js
  /usr/bin/pelmora
  /usr/bin/tornavi
  /usr/bin/pelmora-site
  /usr/share/applications/pelmora.desktop
  /usr/share/applications/tornavi.desktop
  /usr/share/icons/hicolor/48x48/apps/pelmora.png
  /usr/share/icons/hicolor/128x128/apps/pelmora.png
  /usr/share/icons/hicolor/48x48/apps/tornavi.png
  /usr/share/icons/hicolor/128x128/apps/tornavi.png
  /usr/share/pelmora-site/www/game/swf/stars.swf
  /usr/share/pelmora-site/www/game/swf/blocks.swf
  /usr/share/pelmora-site/www/game/swf/keys.swf
  /usr/share/pelmora-site/www/game/ruffle/ruffle.js
  /usr/lib/systemd/user/pelmora-site.service
)
for path in "${expected[@]}"; do grep -qx "$path" "$scratch/contents" || fail "the package lacks $path"; done
grep -q '\.wasm$' "$scratch/contents" || fail "the package lacks the player's WebAssembly"
[ "$(dpkg-deb -f "$deb" Package)" = pelmora-tornavi ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
# The libraries the programs link come in as dependencies.
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "dependencies: $(dpkg-deb -f "$deb" Depends)"

# Install into a scratch root of its own.
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --log="$scratch/dpkg.log" --force-all "$@" >>"$scratch/dpkg.out" 2>&1; }
dpkg_root -i "$deb" || { cat "$scratch/dpkg.out" >&2; exit 1; }
dpkg --root="$root" -s pelmora-tornavi 2>/dev/null | grep -qx 'Status: install ok installed' || fail "not installed"
for path in "${expected[@]}"; do [ -e "$root$path" ] || fail "installing left out $path"; done
for program in pelmora tornavi; do
  [ -x "$root/usr/bin/$program" ] || fail "$program launcher is not executable"
  for size in 48 128; do
    seen="$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/$program.png" 2>/dev/null || true)"
    [ "$seen" = "${size}x${size}" ] || fail "$program icon at $size is '$seen'"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/$program.desktop" || fail "$program.desktop does not validate"
  fi
done

# The launcher starts the installed game box on a program folder of the user's own,
# where the program writes its settings.
home="$scratch/home"
mkdir -p "$home"
echo start | HOME="$home" XDG_DATA_HOME="$home/data" "$root/usr/bin/tornavi" --headless >"$scratch/run.log" 2>&1 ||
  fail "the installed game box did not run: $(cat "$scratch/run.log")"
[ -f "$home/data/tornavi/config.ini" ] || fail "the game box wrote no settings into the user's folder"
[ -f "$home/data/tornavi/app/flash.htm" ] || fail "the launcher did not give the user's folder the page of downloaded games"
[ ! -e "$home/data/tornavi/play" ] || fail "the launcher copied the program into the user's folder"

# Remove it again.
dpkg_root -r pelmora-tornavi || { cat "$scratch/dpkg.out" >&2; exit 1; }
# dpkg removes the folders it emptied, /usr among them.
left="$(find "$root/usr" -mindepth 1 \( -type f -o -type l \) 2>/dev/null || true)"
[ -z "$left" ] || fail "removing left: $left"
if dpkg --root="$root" -s pelmora-tornavi 2>/dev/null | grep -q 'Status: install ok installed'; then fail "still installed"; fi

[ "$failures" -eq 0 ] || exit 1
echo "package $(basename "$deb"): contents, install, launcher and removal as expected"
