#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in
# the Release build and once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Window tests run under a private Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
jobs="$(nproc)"

if [ -z "${DISPLAY:-}" ]; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 3300x2000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  export DISPLAY="$display"
  sleep 1
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSILTBOX_SANITIZE=ON -DSILTBOX_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The benchmarks must keep building and running; one short pass checks that.
./build/siltbox_bench --benchmark_min_time=0.01 >/dev/null
echo "All tests passed."
