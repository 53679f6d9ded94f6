#!/usr/bin/env bash
# Checks that includes only point down the layers, that no game includes another, and that only the
# platform layer and its own tests include SDL, GL, Box2D or SQLite: a test of the store may write a file as
# another program would.
set -euo pipefail
cd "$(dirname "$0")/.."

find . \( -path './build*' -o -path './.*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -printf '%P\0' |
    xargs -0 awk '
    BEGIN {
        count = split("platform shell framework games content app tools tests bench", layers)
        for (i = 1; i <= count; i++) height[layers[i]] = i
    }
    function refuse(reason) {
        printf "%s:%d: %s: %s\n", FILENAME, FNR, reason, $0
        failed = 1
    }
    /^#include/ {
        file = FILENAME
        sub(/^src\//, "", file)
        split(file, from, "/")
        split(substr($2, 2), to, "/")

        if ($2 ~ /^.(SDL|GL|EGL|box2d|sqlite)/) {
            if (from[1] != "platform" && !(from[1] == "tests" && from[2] == "platform"))
                refuse("only the platform layer may include a backend")
        } else if ($2 !~ /^"/) {
            next
        } else if (!(to[1] in height)) {
            refuse("an include starts with its layer")
        } else if (height[to[1]] > height[from[1]]) {
            refuse("includes a higher layer")
        } else if (from[1] ~ /^(games|content)$/ && to[1] ~ /^(games|content)$/) {
            if (to[2] != from[2] && to[2] != "common") refuse("includes another game")
        }
    }
    END { exit failed }'
