#!/usr/bin/env bash
# Formats every C++ file; with --check, only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

case "$*" in
    "") action=(-i) ;;
    --check) action=(--dry-run --Werror) ;;
    *) echo "Usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac

find . \( -path './build*' -o -path './.*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 --no-run-if-empty -n 32 -P "${JOBS:-$(nproc)}" clang-format "${action[@]}"
