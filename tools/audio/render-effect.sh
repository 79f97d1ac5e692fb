#!/usr/bin/env bash
# Renders an effect from a recipe.
# Usage: render-effect.sh RECIPE OUTPUT
#
# A recipe is a shell fragment that sets its level and then lists the layers to be mixed:
#
#   loudness DB                                the RMS level of the clip's loudest moment
#   tone  START LENGTH GAIN WAVE PITCH [FX]    a struck tone; PITCH is Hz, a note or a sweep FROM/TO
#   bell  START LENGTH GAIN PITCH              a struck tone with a bright overtone
#   noise START LENGTH GAIN [FX]               a burst of noise
#   swell START LENGTH GAIN [FX]               noise that rises and falls
#
# Times are in seconds and gains in dB; FX are sox effects. All but a swell fall by 100 dB over their
# LENGTH, so about the first half of it is heard. A falling sweep of any wave but a sine must be
# written FROM:TO, which is linear; sox renders the exponential form as silence.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly recipe=$1 output=$2
# The rise of a struck layer, in seconds: sharp, but not a step.
readonly ATTACK=0.0004

layers=()

# layer START GAIN EFFECT...
layer() {
    local file=$scratch/layer${#layers[@]}.wav
    sox -r "$RATE" -c 1 -n -b 32 -e floating-point "$file" "${@:3}" gain "$2" pad "$1"
    layers+=("$file")
}

loudness() { target=$1; }
tone() { layer "$1" "$3" synth "$2" "$4" "$5" gain -12 "${@:6}" fade h "$ATTACK" fade l 0 -0 "$2"; }
noise() { layer "$1" "$3" synth "$2" whitenoise gain -6 "${@:4}" fade h "$ATTACK" fade l 0 -0 "$2"; }
swell() { layer "$1" "$3" synth "$2" whitenoise gain -6 "${@:4}" fade h 0.03 fade t 0 -0 "$2"; }

bell() {
    tone "$1" "$2" "$3" sine "$4"
    tone "$1" "$2" "$(($3 - 14))" square "$4" lowpass 6000 fade l 0 -0 "$2"
}

# shellcheck source=/dev/null
source "$recipe"

sox -m "${layers[@]}" "$scratch/mix.wav" highpass 40
finish_effect "$scratch/mix.wav" "$target" "$output"
