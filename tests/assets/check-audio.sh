#!/usr/bin/env bash
# Checks the built music and effects: format, length, level, headroom, clean ends and loop seams.
# Usage: check-audio.sh ASSET_DIR
set -euo pipefail
export LC_ALL=C

readonly audio=$1/audio
failures=0

# expect CLIP WHAT VALUE LOW HIGH
expect() {
    awk -v value="$3" -v low="$4" -v high="$5" \
        'BEGIN { exit !(value ~ /^-?[0-9]/ && value + 0 >= low && value + 0 <= high) }' && return
    echo "${1##*/}: $2 is $3, expected $4 to $5" >&2
    failures=$((failures + 1))
}

# statistic CLIP NAME [EFFECT...]: one line of sox's statistics, over all channels.
statistic() {
    sox "$1" -n "${@:3}" stats 2>&1 | sed -n "s/^$2 *\([^ ]*\).*/\1/p"
}

# samples CLIP TRIM...: a stretch of the clip mixed to mono, one sample a line.
samples() {
    sox "$1" -t dat - remix - trim "${@:2}" | awk '!/^;/ { print $2 }'
}

# The step across the loop point, relative to the largest step just before it.
seam_step() {
    { samples "$1" -64s; samples "$1" 0 1s; } | awk '
        NR > 1 { if (step > largest) largest = step; step = $1 > last ? $1 - last : last - $1 }
        { last = $1 }
        END { print (largest ? step / largest : "silence") }'
}

check_format() {
    expect "$1" "the sample rate" "$(soxi -r "$1")" 44100 44100
    expect "$1" "the peak" "$(statistic "$1" "Pk lev dB")" -10 -2
    expect "$1" "the DC offset" "$(statistic "$1" "DC offset")" -0.005 0.005
}

# check_music NAME BARS TEMPO
check_music() {
    local clip=$audio/$1.ogg length=$(($2 * 4 * 60 * 44100 / $3))
    check_format "$clip"
    expect "$clip" "the channel count" "$(soxi -c "$clip")" 2 2
    expect "$clip" "the length in samples" "$(soxi -s "$clip")" "$length" "$length"
    expect "$clip" "the level" "$(statistic "$clip" "RMS lev dB")" -20 -18
    expect "$clip" "the level before the seam" "$(statistic "$clip" "RMS lev dB" trim -0.01)" -40 -10
    expect "$clip" "the level after the seam" "$(statistic "$clip" "RMS lev dB" trim 0 0.002)" -40 -10
    expect "$clip" "the step at the seam" "$(seam_step "$clip")" 0 2
}

# check_effect NAME SHORTEST LONGEST
check_effect() {
    local clip=$audio/$1.wav
    check_format "$clip"
    expect "$clip" "the sample size" "$(soxi -b "$clip")" 16 16
    expect "$clip" "the length" "$(soxi -D "$clip")" "$2" "$3"
    expect "$clip" "the loudest moment" "$(statistic "$clip" "RMS Pk dB" pad 0.25 0.25)" -22 -13
    expect "$clip" "the peak of the first 30 ms" "$(statistic "$clip" "Pk lev dB" trim 0 0.03)" -30 -2
    expect "$clip" "the first sample" "$(samples "$clip" 0 1s)" -0.002 0.002
    expect "$clip" "the last sample" "$(samples "$clip" -1s)" -0.002 0.002
}

check_music BGM_Title 32 126
check_music BGM_GameNormal 32 147
check_music BGM_GameTraining 32 112

check_effect SE_Bound 0.03 0.1
check_effect SE_RacketHit 0.03 0.1
check_effect SE_RacketHitSmash 0.1 0.25
check_effect SE_ButtonNormal 0.1 0.25
check_effect SE_ButtonCancel 0.1 0.25
for name in SE_PlayerPoint SE_EnemyPoint SE_Break SE_AreaBound SE_StatusUP SE_CoinGet SE_Gacha_1 SE_Gacha_2; do
    check_effect "$name" 0.3 1
done
for name in SE_BestScore SE_Gacha_3 ME_ResultClear ME_ResultGameOver; do
    check_effect "$name" 2 6
done

((failures == 0))
