#!/usr/bin/env bash
# Builds the programs and runs the video box's and the game box's start-up on the
# headless backend in fresh demo folders, printing what they did.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
for program in videobox gamebox; do
  demo=build/demo/$program
  rm -rf "$demo"
  mkdir -p "$demo"
  build/$program/play --headless --program-dir "$demo" --script scripts/demo/$program.script
done
