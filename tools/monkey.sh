#!/usr/bin/env bash
# Lets the monkey loose for hours of game time under ASan and UBSan, and fails on any fault or dead end: from
# both hubs in both unlock modes, from the start of every scene of every game, and at each station of the
# games that have them, each time for MINUTES of game time, and then finds the hub. ROUNDS sets how many seeds
# the hubs are tried with. The virtual clock passes game time many times faster than a wall clock.
# Usage: tools/monkey.sh [MINUTES] [ROUNDS]     (10 and 4: about 30 hours of game time)
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
rounds=${2:-4}
log=build-sanitize/monkey
export ASAN_OPTIONS=intercept_tls_get_addr=0 PLAYHOUSE_MONKEY_SECONDS=$((minutes * 60))

tools/build.sh sanitize >/dev/null
rm -rf "$log" && mkdir -p "$log"

# One program's tests, from the build folder as ctest runs them: name, program, filter, seed.
run() {
    # A filter that matches no test would pass too.
    if (cd build-sanitize && "./$2" --gtest_filter="$3" --gtest_random_seed="$4") >"$log/$1.txt" 2>&1 &&
        grep -q "^\[  PASSED  \] [1-9]" "$log/$1.txt"; then
        echo "ok    $1"
    else
        echo "FAULT $1: build-sanitize/monkey/$1.txt"
    fi
}
export -f run
export log

{
    for round in $(seq 1 "$rounds"); do
        for hub in menu menu2; do
            for unlock in gems videos; do
                # The test adds its own seeds, 1 to 3, to this one.
                echo "hub_${hub}_${unlock}_$round endurance_tests *LooseInTheHub*/${hub}_${unlock}_* $((3 * round))"
            done
        done
    done
    for game in slushy tattoo cotton nails chips; do
        for unlock in gems videos; do
            echo "scenes_${game}_$unlock endurance_tests *EveryScene*/${game}_$unlock 0"
        done
    done
    echo "stations_slushy slushy_tests *StationFaultsInAMonkeysHands 0"
    echo "stations_exams tattoo_tests *ExamFaultsInAMonkeysHands 0"
    echo "stations_salon tattoo_tests *JobFaultsInAMonkeysHands 0"
    echo "stations_cotton cotton_tests *StepFaultsInAMonkeysHands 0"
    echo "stations_nails nails_tests *ToolFaultsInAMonkeysHands 0"
    echo "stations_chips chips_tests *StepFaultsInAMonkeysHands 0"
} | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'run "$@"' _ | tee "$log/summary.txt"

! grep -q "^FAULT" "$log/summary.txt"
