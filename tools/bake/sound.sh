#!/usr/bin/env bash
# Bakes a tune (.abc) or a noise recipe (.sox) into a levelled 16-bit mono 44100 Hz WAV file.
# The two source formats are described in docs/sound.md.
#
#   tools/bake/sound.sh SOURCE OUTPUT.wav
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

readonly SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
readonly RATE=44100
readonly TICKS_PER_WHOLE_NOTE=1920 # abc2midi's resolution
readonly OVERLAP=0.25              # seconds over which a steady layer fades in and out

# Loudness in dB below full scale: of a one-shot's loudest moment, and of the others on average.
readonly ONE_SHOT_LOUDNESS=-18 RUNNING_LOUDNESS=-25 TUNE_LOUDNESS=-27
readonly PEAK_CEILING=-4 # leaves room to mix with the tune

fail() {
    echo "$source: $*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Runs a tool silently. These tools carry on after a wrong bar or clipping; the bake must not.
strictly() {
    local said
    if ! said=$("$@" 2>&1) || grep -qE ' WARN |^(Warning|Error)|: (warning|error):' <<<"$said"; then
        fail "$1: $said"
    fi
}

# -R seeds the noise and -D turns dither off, so that every bake gives the same bytes.
run_sox() { strictly sox -R -D "$@"; }

# Prints the value of a line such as "level -3" ("%level -3" in a tune), or nothing.
setting() { awk -v name="$1" '$1 == name || $1 == "%" name { print $2; exit }' "$source"; }

# Renders one row of a recipe, once for each of its start times.
render_layer() {
    local row=$1 starts decibels seconds envelope wave effects fade start
    IFS='|' read -r starts decibels seconds envelope wave effects <<<"$2"
    read -r envelope <<<"$envelope"
    case $envelope in
    strike) fade="fade h 0.003 fade p 0 $seconds $(calc "$seconds - 0.004") fade t 0 $seconds $(calc "$seconds - 0.004")" ;;
    swell) fade="fade h $(calc "$seconds * 0.4") $seconds $(calc "$seconds * 0.59")" ;;
    steady)
        # Where the ends of a loop overlap, noise adds up by power and a tone by amplitude.
        local curve=t
        [[ $wave == *noise* ]] && curve=q
        seconds=$(calc "$seconds + $OVERLAP")
        fade="fade $curve $OVERLAP $seconds $OVERLAP"
        ;;
    *) fail "unknown envelope in: $2" ;;
    esac
    # shellcheck disable=SC2086 # the columns are lists of sox arguments
    run_sox -r $RATE -c 1 -n "$work/row.sox" synth $seconds $wave gain -12 $effects $fade norm $((decibels - 18))
    for start in $starts; do
        run_sox "$work/row.sox" "$work/layer-$row-$start.sox" pad "$start"
    done
}

# Adds files together at their own levels.
mix() {
    local result=$1 inputs=() file
    shift
    for file; do inputs+=(-v 1 "$file"); done
    if (($# > 1)); then inputs=(-m "${inputs[@]}"); fi
    run_sox "${inputs[@]}" "$result"
}

render_recipe() {
    local line row=0
    while read -r line || [[ $line ]]; do
        case $line in
        '' | '#'* | 'loop '* | 'level '* | 'length '*) ;;
        *'|'*) render_layer $((++row)) "$line" ;;
        *) fail "not a setting or a layer: $line" ;;
        esac
    done <"$source"
    ((row > 0)) || fail "no layers"
    mix "$work/raw.sox" "$work"/layer-*.sox
}

render_abc() {
    [[ -r $SOUNDFONT ]] || fail "cannot read the sound font $SOUNDFONT"
    strictly abc2midi "$source" -o "$work/score.mid"
    strictly fluidsynth -niq -f /dev/null -r $RATE -g 0.3 -O float -F "$work/stereo.wav" \
        -o synth.chorus.active=0 -o synth.reverb.room-size=0.45 -o synth.reverb.level=0.6 \
        "$SOUNDFONT" "$work/score.mid"
    run_sox -V1 "$work/stereo.wav" "$work/raw.sox" remix - highpass 45 lowpass 8000
}

# Prints the seconds that a loop lasts, or nothing for a one-shot.
loop_seconds() {
    local loop
    loop=$(setting loop)
    if [[ $source == *.sox || -z $loop ]]; then
        echo "$loop"
        return
    fi
    mftext "$work/score.mid" | awk -F '[= /]+' -v bars="$loop" -v whole=$TICKS_PER_WHOLE_NOTE '
        /^Time=/ && $2 > end { end = $2 }
        /Time signature/ { bar = $5 / $6 }
        /Tempo/ { quarter = $NF / 1e6 }
        END {
            if (int(end / whole / bar + 0.5) != bars) exit 1
            printf "%.6f", bars * bar * 4 * quarter
        }' || fail "the score is not $loop bars long"
}

# Cuts the loop to its length and lays whatever rings on past the end over the start.
fold_loop() {
    local samples
    samples=$(printf '%.0f' "$(calc "$1 * $RATE")")s
    run_sox "$work/raw.sox" "$work/padded.sox" pad 0 "$(calc "2 * $1")"
    run_sox "$work/padded.sox" "$work/body.sox" trim 0 "$samples"
    run_sox "$work/padded.sox" "$work/tail.sox" trim "$samples" "$samples"
    mix "$work/cut.sox" "$work/body.sox" "$work/tail.sox"
}

# Drops the silence at both ends, and fades out early when the source sets a length.
trim_one_shot() {
    local length
    run_sox "$work/raw.sox" "$work/cut.sox" norm -6 silence 1 1s -56d \
        reverse silence 1 1s -60d fade h 0.005 reverse fade h 0.001
    length=$(setting length)
    if [[ $length ]]; then
        run_sox "$work/cut.sox" "$work/padded.sox" pad 0 "$length"
        run_sox "$work/padded.sox" "$work/cut.sox" fade h 0 "$length" "$(calc "$length / 3")"
    fi
}

# Prints one figure of sox's statistics, taken after the given effects.
measure() {
    sox "$work/cut.sox" -n "${@:2}" stats -w 0.05 2>&1 | awk -v name="$1" 'index($0, name) == 1 { print $NF }'
}

# Brings the sound to its usual loudness. Bass is left out of the measure, as the ear leaves it out.
level() {
    local target=$1 loudness peak offset
    loudness=$(measure "${@:2}" highpass -1 200)
    peak=$(measure 'Pk lev')
    [[ $peak =~ ^-?[0-9] ]] || fail "the sound is silent"
    offset=$(setting level)
    local wanted="($target + (${offset:-0}) - ($loudness))" room="($PEAK_CEILING - ($peak))"
    run_sox "$work/cut.sox" -b 16 -e signed-integer -t wavpcm "$work/baked.wav" \
        gain "$(calc "$wanted < $room ? $wanted : $room")"
}

if (($# != 2)); then
    echo "usage: $0 SOURCE.abc|SOURCE.sox OUTPUT.wav" >&2
    exit 2
fi
readonly source=$1 output=$2
[[ -r $source ]] || fail "cannot be read"

# Working beside the output makes the last step a rename, so a broken bake leaves no half file.
mkdir -p "$(dirname "$output")"
work=$(mktemp -d "$output.XXXXXX")
trap 'rm -rf "$work"' EXIT

case $source in
*.abc) render_abc ;;
*.sox) render_recipe ;;
*) fail "neither an .abc tune nor a .sox recipe" ;;
esac

loop=$(loop_seconds)
if [[ $loop ]]; then fold_loop "$loop"; else trim_one_shot; fi

if [[ $(basename "$source") == tune.abc ]]; then
    level $TUNE_LOUDNESS 'RMS lev'
elif [[ $loop ]]; then
    level $RUNNING_LOUDNESS 'RMS lev'
else
    level $ONE_SHOT_LOUDNESS 'RMS Pk' pad 0.3 0.3
fi
mv "$work/baked.wav" "$output"
