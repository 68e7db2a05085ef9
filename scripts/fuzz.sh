#!/usr/bin/env bash
# Builds the whole project with clang, sanitizers and the fuzz targets of fuzz/ in
# build-fuzz, then runs each target for a bounded time over a copy of its seed corpus
# (fuzz/corpus/TARGET/), so that a run adds nothing to the repository. Fails when a target
# finds a crash; the input is kept in build-fuzz/crashes/.
#
#   scripts/fuzz.sh [--werror] [SECONDS [TARGET...]]
#
# SECONDS per target defaults to 10; with no TARGET every target runs, one after another.
# FUZZ_FLAGS adds libFuzzer options, e.g. FUZZ_FLAGS="-fork=1 -ignore_crashes=1" to go on
# after a crash.
set -euo pipefail
cd "$(dirname "$0")/.."

werror=OFF
if [ "${1:-}" = "--werror" ]; then
  werror=ON
  shift
fi
seconds=10
if [ $# -gt 0 ]; then
  seconds=$1
  shift
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

bash scripts/install_packages.sh --fuzz
build=build-fuzz
# -O1 keeps the stacks readable and the runs fast.
CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DWITH_FUZZERS=ON -DWITH_TESTS=ON -DWITH_WERROR="$werror"
cmake --build "$build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
crashes="$build/crashes"
mkdir -p "$crashes"
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
export UBSAN_OPTIONS=print_stacktrace=1

failed=()
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/tmp"
  cp -r "fuzz/corpus/$target/." "$work/$target/corpus/"
  # The targets' own temporary folders go under work too, so that not even a crash
  # leaves one behind. FUZZ_FLAGS is split into its words on purpose.
  started=$SECONDS
  # shellcheck disable=SC2086
  # A fixed seed makes the short run take the same steps on every machine, so that the
  # test command passes or fails the same way wherever it runs.
  if TMPDIR="$work/$target/tmp" nice "$build/fuzz/$target" -seed=1 -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/$target-" ${FUZZ_FLAGS:-} \
      "$work/$target/corpus" >"$work/$target/log" 2>&1; then
    result=ok
  else
    result=FAILED
    failed+=("$target")
    tail -n 80 "$work/$target/log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target/log" | tail -n 1)
  echo "fuzz: $target: $result, ${runs:-?} runs in $((SECONDS - started)) s"
done

echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: crashes in ${failed[*]}; the inputs are in $crashes/" >&2
  exit 1
fi
