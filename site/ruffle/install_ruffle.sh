#!/usr/bin/env bash
# Puts the Ruffle player (the npm package @ruffle-rs/ruffle) into a folder of the game site:
#   install_ruffle.sh VERSION CACHE_FOLDER DESTINATION
# The package is fetched once into CACHE_FOLDER; later runs unpack the kept copy.
set -euo pipefail
version="$1"
cache="$2"
destination="$3"
archive="$cache/ruffle-rs-ruffle-$version.tgz"

if [ ! -f "$archive" ]; then
  if ! command -v npm >/dev/null; then
    echo "install_ruffle: npm is missing; run scripts/install_packages.sh --tests" >&2
    exit 1
  fi
  mkdir -p "$cache"
  # npm checks the package against the registry's checksum while it fetches it.
  if ! (cd "$cache" && npm pack --loglevel=error "@ruffle-rs/ruffle@$version" >/dev/null 2>"$cache/npm.log"); then
    echo "install_ruffle: cannot fetch @ruffle-rs/ruffle@$version from the npm registry" \
         "($(npm config get registry)); is it reachable? npm said:" >&2
    head -n 4 "$cache/npm.log" >&2
    rm -f "$archive"
    exit 1
  fi
fi

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
tar -xzf "$archive" -C "$unpacked"
rm -rf "$destination"
mkdir -p "$destination"
# The player, its chunks and WebAssembly modules, and its licences; not the source maps.
find "$unpacked/package" -maxdepth 1 -type f \( -name '*.js' -o -name '*.wasm' -o -name 'LICENSE*' \) \
  -exec cp {} "$destination/" \;
test -f "$destination/ruffle.js"
