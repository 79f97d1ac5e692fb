# shellcheck shell=bash
# What the audio renderers share. Each works in a scratch folder of its own, in floating point and
# well below full scale, and sets the level last.

readonly RATE=44100
readonly SOUNDFONT=/usr/share/sounds/sf2/TimGM6mb.sf2
# No clip peaks above this, in dB, which leaves the mixer room to play effects over the music.
readonly PEAK_CEILING=-3

# The same bytes on every run: a fixed noise seed, no dither, and a decimal point in any locale.
export SOX_OPTS="-R -D -V1" LC_ALL=C

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# synthesize SCORE MIDI WAV
# abc2midi only warns of a bar or a voice of the wrong length; here that fails the build.
synthesize() {
    local log
    if ! log=$(abc2midi "$1" -o "$2" 2>&1) || grep -qE 'Warning|Error' <<<"$log"; then
        echo "$1: $log" >&2
        return 1
    fi
    # An empty command file keeps the user's own synthesizer settings out.
    fluidsynth -niq -f /dev/null -r "$RATE" -g 0.3 -O float -T wav -F "$3" \
        -o synth.default-soundfont= -o synth.lock-memory=0 -o synth.chorus.active=0 \
        -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7 \
        "$SOUNDFONT" "$2"
}

# gain_for WAV MEASURE TARGET
# Prints the gain that brings a line of sox's statistics to the target, or the peak to its ceiling.
gain_for() {
    sox "$1" -n pad 0.25 0.25 stats 2>&1 |
        awk -v measure="$2" -v target="$3" -v ceiling="$PEAK_CEILING" '
            /^Pk lev dB/ { room = ceiling - $4 }
            index($0, measure) == 1 { gain = target - $4 }
            END { print (gain < room ? gain : room) }'
}

# finish_effect WAV LOUDNESS OUTPUT
# Brings the loudest moment to LOUDNESS dB, cuts the inaudible tail and ends on silence.
finish_effect() {
    sox "$1" -b 16 -e signed-integer "$3" gain "$(gain_for "$1" "RMS Pk dB" "$2")" \
        reverse silence 1 1s -54d fade h 0.008 reverse
}
