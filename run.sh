#!/usr/bin/env bash
# Installs what is missing, builds the Release program and starts it with
# the arguments given. The build folder is configured with the same options
# as ./test.sh gives it, so the two can run in either order.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSILTBOX_SANITIZE=OFF -DSILTBOX_FUZZ=OFF -DSILTBOX_BENCH=ON >/dev/null
cmake --build build --target siltbox -j"$(nproc)"
exec ./build/siltbox "$@"
