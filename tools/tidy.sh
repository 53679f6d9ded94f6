#!/usr/bin/env bash
# Runs clang-tidy over the game's sources, or over those whose paths match the arguments. It is slow.
set -euo pipefail
cd "$(dirname "$0")/.."

# Clang cannot read GCC's precompiled headers.
cmake -S . -B build-tidy -G Ninja -DBUILD_TESTING=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
run-clang-tidy -p build-tidy -j "${JOBS:-$(nproc)}" -quiet -extra-arg=-Wno-unknown-warning-option "$@"
