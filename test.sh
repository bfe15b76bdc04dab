#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in
# the Release build and once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the tests that run threads once more under
# ThreadSanitizer. The window tests always run on a private Xvfb (3300 by 2000,
# 24 bits), even when a desktop display is set, one at a time.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
jobs="${JOBS:-$(nproc)}" # JOBS=n limits the parallel build and test jobs

# Xvfb picks a free display number itself and writes it to the file. Without
# -noreset it would reset each time its last client leaves, turning away the next
# test's connection while it does.
display_file="$(mktemp)"
Xvfb -displayfd 3 -noreset -screen 0 3300x2000x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
# Waited for within a minute: a loaded machine can take long to start it.
for _ in $(seq 600); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
if [ ! -s "$display_file" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$display_file")"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSILTBOX_SANITIZE=OFF -DSILTBOX_FUZZ=OFF -DSILTBOX_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSILTBOX_SANITIZE=ON -DSILTBOX_FUZZ=OFF \
  -DSILTBOX_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# --- ThreadSanitizer: the tests that run threads, built in their own folder. Each such
# test file carries the line "// Test labels: threads", which gives its tests the CTest
# label "threads" (cmake/TestLabels.cmake); a new threaded test needs no list here.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSILTBOX_TSAN=ON -DSILTBOX_SANITIZE=OFF \
  -DSILTBOX_FUZZ=OFF -DSILTBOX_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target siltbox_tests
# Each process under ThreadSanitizer holds several times the memory of a plain one: half
# as many at once.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir build-tsan --output-on-failure -j"$(((jobs + 1) / 2))" --no-tests=error -L '^threads$'
# --- end of the ThreadSanitizer part

# ---- Fuzz targets: built with clang as the README builds them, each run a few seconds ----
# over its corpus, so that the fuzzing commands keep working. New inputs and any crash go to a
# scratch folder, never into a fixture folder; it is kept when a target fails.
fuzz_targets=(SaveReadFuzzer SaveDocumentFuzzer LegacyPayloadFuzzer PackedImageFuzzer HttpReplyFuzzer
  ServerReplyFuzzer PreferencesFuzzer)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DSILTBOX_FUZZ=ON -DSILTBOX_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${fuzz_targets[@]}"
fuzz_scratch="$(mktemp -d)"
smoke_fuzz() { # target, then its options and corpus folders
  local target="$1"
  shift
  mkdir -p "$fuzz_scratch/$target"
  # libFuzzer adds new inputs to the first folder it is given.
  if ! "build-fuzz/$target" "$fuzz_scratch/$target" "$@" -max_total_time=5 -close_fd_mask=3 \
    -artifact_prefix="$fuzz_scratch/$target-" 2>"$fuzz_scratch/$target.log"; then
    tail -n 40 "$fuzz_scratch/$target.log" >&2
    echo "$target failed; its inputs and log are in $fuzz_scratch" >&2
    exit 1
  fi
}
data=tests/data
smoke_fuzz SaveReadFuzzer "$data/save-corpus" "$data/bad-saves"
smoke_fuzz SaveDocumentFuzzer -dict=tests/fuzz/SaveDocument.dict "$data/save-document-corpus"
smoke_fuzz LegacyPayloadFuzzer "$data/legacy-payload-corpus"
smoke_fuzz PackedImageFuzzer -malloc_limit_mb=80 "$data/packed-image-corpus"
smoke_fuzz HttpReplyFuzzer "$data/http-reply-corpus"
smoke_fuzz ServerReplyFuzzer "$data/server-reply-corpus"
smoke_fuzz PreferencesFuzzer "$data/preferences-corpus"
rm -rf "$fuzz_scratch"
# ---- end of the fuzz targets ----

# The benchmarks must keep building and running; one short pass checks that.
./build/siltbox_bench --benchmark_min_time=0.01 >/dev/null
echo "All tests passed."
