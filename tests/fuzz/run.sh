#!/usr/bin/env bash
# usage: tests/fuzz/run.sh [SECONDS]
# Builds the reply decoder's fuzzer and runs it. The corpus, and any input that breaks it, stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-5}
build=build/fuzz

# The newest clang that is installed: each release's packages name the one that compiles its standard library.
compiler=$(compgen -c clang++- | grep -x 'clang++-[0-9]*' | sort -V | tail -n 1)
[[ -n $compiler ]] || { echo "No clang++ is installed. Run: tools/install-packages.sh check" >&2; exit 1; }
cmake -S tests/fuzz -B $build -G Ninja -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build $build
mkdir -p $build/corpus

if ! $build/decoder-fuzzer $build/corpus -dict=tests/fuzz/msgpack.dict -max_total_time="$seconds" -max_len=2048 \
    -timeout=10 -malloc_limit_mb=64 -artifact_prefix=$build/ 2>$build/log; then
    tail -n 60 $build/log >&2
    exit 1
fi
grep '^Done' $build/log
