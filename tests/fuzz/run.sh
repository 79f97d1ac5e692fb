#!/usr/bin/env bash
# usage: tests/fuzz/run.sh [SECONDS]
# Builds the reply decoder's fuzzer and runs it. The corpus, and any input that breaks it, stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-5}
build=build/fuzz

cmake -S tests/fuzz -B $build -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 >/dev/null
cmake --build $build
mkdir -p $build/corpus

if ! $build/decoder-fuzzer $build/corpus -dict=tests/fuzz/msgpack.dict -max_total_time="$seconds" -max_len=2048 \
    -timeout=10 -malloc_limit_mb=64 -artifact_prefix=$build/ 2>$build/log; then
    tail -n 60 $build/log >&2
    exit 1
fi
grep '^Done' $build/log
