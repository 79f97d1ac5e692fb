#!/usr/bin/env bash
# Renders an ABC score in 4/4 as a seamless Ogg Vorbis loop.
# Usage: render-music.sh SCORE OUTPUT
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly score=$1 output=$2
readonly LOUDNESS=-19 BEATS_PER_BAR=4 TICKS_PER_BEAT=480

# Prints the length in samples, up to the end of the bar in which the last note starts.
loop_length() {
    local tempo last_note bars
    tempo=$(sed -n 's|^Q:1/4=||p' "$score")
    last_note=$(mftext "$1" | awk -F '[= ]' '/Note on/ && $2 > last { last = $2 } END { print last }')
    bars=$((last_note / (TICKS_PER_BEAT * BEATS_PER_BAR) + 1))
    echo $((bars * BEATS_PER_BAR * 60 * RATE / tempo))
}

synthesize "$score" "$scratch/score.mid" "$scratch/raw.wav"
length=$(loop_length "$scratch/score.mid")

# Filter and compress before the cut, so that both sides of the seam are treated as one sound.
sox "$scratch/raw.wav" "$scratch/whole.wav" highpass 35 treble 2 5000 norm -6 \
    compand 0.001,0.12 6:-60,-60,-20,-20,0,-13 0 -20 0.003

# What rings on after the last bar is laid over the first, as if the piece had just been played.
sox "$scratch/whole.wav" "$scratch/tail.wav" trim "${length}s"
sox -m -v 1 "$scratch/whole.wav" -v 1 "$scratch/tail.wav" "$scratch/loop.wav" trim 0 "${length}s"

sox "$scratch/loop.wav" -C 4 --comment "" "$output" \
    gain "$(gain_for "$scratch/loop.wav" "RMS lev dB" "$LOUDNESS")"
