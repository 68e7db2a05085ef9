#!/usr/bin/env bash
# Builds the programs and runs the video box's start-up on the headless backend in a
# fresh demo folder, printing what it did.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
demo=build/demo/videobox
rm -rf "$demo"
mkdir -p "$demo"
build/videobox/play --headless --program-dir "$demo" --script scripts/demo/videobox.script
