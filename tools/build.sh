#!/usr/bin/env bash
# Usage: tools/build.sh PRESET [TARGET]
# Installs what is missing, then builds one target or everything.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh
cmake --preset "$1" --log-level=WARNING >/dev/null
cmake --build --preset "$1" --target "${2:-all}" --parallel "${JOBS:-$(nproc)}"
