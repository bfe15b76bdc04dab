#!/usr/bin/env bash
# Installs what is missing, builds the Release program and starts it with
# the arguments given.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSILTBOX_BENCH=OFF >/dev/null
cmake --build build --target siltbox -j"$(nproc)"
exec ./build/siltbox "$@"
