#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# then builds everything again with clang and runs each fuzz target for a short time. A
# compiler warning from either build fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_packages.sh --tests
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWITH_TESTS=ON -DWITH_SANITIZERS=ON -DWITH_WERROR=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j2
bash scripts/fuzz.sh --werror
