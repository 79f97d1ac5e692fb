#!/usr/bin/env bash
# Renders an ABC score as an effect that plays once.
# Usage: render-jingle.sh SCORE OUTPUT
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly score=$1 output=$2
readonly LOUDNESS=-14

synthesize "$score" "$scratch/score.mid" "$scratch/raw.wav"
sox "$scratch/raw.wav" "$scratch/jingle.wav" highpass 35 treble 2 5000 fade h 0.002
finish_effect "$scratch/jingle.wav" "$LOUDNESS" "$output"
