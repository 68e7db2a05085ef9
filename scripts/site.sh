#!/usr/bin/env bash
# Builds and runs the demo site on 127.0.0.1:18960, where both programs look for their site.
#   bash scripts/site.sh [OPTIONS]               in the foreground, until Ctrl+C
#   bash scripts/site.sh --background [OPTIONS]  in the background (pid and output in build/site/)
#   bash scripts/site.sh --stop                  stops the one started in the background
# OPTIONS go to the server: --port N, --root DIR, --data DIR, --log FILE, --ads, --offer-upgrade.
# BUILD_DIR picks the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
pid_file=$build/site/demo_site.pid

if [ "${1:-}" = "--stop" ]; then
  [ -f "$pid_file" ] || { echo "no demo site runs in the background"; exit 0; }
  kill "$(cat "$pid_file")" 2>/dev/null || true
  rm -f "$pid_file"
  exit 0
fi

background=0
if [ "${1:-}" = "--background" ]; then
  background=1
  shift
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target demo_site

if [ $background -eq 1 ]; then
  nohup "$build/site/demo_site" "$@" >"$build/site/demo_site.out" 2>&1 &
  echo $! >"$pid_file"
  sleep 1
  cat "$build/site/demo_site.out"
else
  exec "$build/site/demo_site" "$@"
fi
