#!/usr/bin/env bash
# Builds the programs and the demo site, starts the site on 127.0.0.1:18960 and opens the
# video box on the display (`bash scripts/run.sh gamebox` opens the game box). Where there
# is no display, the program's main flow runs headless against the same site instead, on
# the machine's real services, printing what it did. The program folder is kept in
# build/demo/PROGRAM, so settings, lists and downloads stay from one run to the next.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-videobox}
case "$program" in
  videobox | gamebox) ;;
  *) echo "usage: bash scripts/run.sh [videobox|gamebox]" >&2; exit 2 ;;
esac
bash scripts/install_packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build

site_pid=""
stop_site() { [ -z "$site_pid" ] || kill "$site_pid" 2>/dev/null || true; }
trap stop_site EXIT
if curl -fs -o /dev/null http://127.0.0.1:18960/video/; then
  echo "the demo site already runs on http://127.0.0.1:18960/"
else
  build/site/demo_site >build/site/demo_site.out 2>&1 &
  site_pid=$!
  for _ in $(seq 50); do
    curl -fs -o /dev/null http://127.0.0.1:18960/video/ && break
    sleep 0.1
  done
  curl -fs -o /dev/null http://127.0.0.1:18960/video/ || {
    echo "the demo site did not start on 127.0.0.1:18960:" >&2
    cat build/site/demo_site.out >&2
    exit 1
  }
  head -n 1 build/site/demo_site.out
fi

demo=build/demo/$program
mkdir -p "$demo"
# The files the program keeps beside itself (the game box's page for downloaded games and
# its Flash player) go into its folder where they are missing, as the installed launcher does.
if [ -d "build/$program/app" ]; then cp -Rn "build/$program/app" "$demo/"; fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  build/$program/play --program-dir "$demo"
else
  echo "no display here (neither DISPLAY nor WAYLAND_DISPLAY is set): running the $program's main flow headless"
  echo "against the demo site instead; on a desktop this command opens the program's window."
  build/$program/play --headless --real-services --program-dir "$demo" --script scripts/demo/$program-site.script
fi
