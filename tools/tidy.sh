#!/usr/bin/env bash
# usage: tidy.sh [FILE or FOLDER]...
# Lints those sources by the rules in .clang-tidy; without any, the game and the play-test tool. A source takes about
# half a minute of one core, which is why ./check leaves this out. JOBS sets how many run at once.
set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "$0")")")
(($# > 0)) || set -- "$root/src" "$root/tests/playtest"

"$root/tools/install-packages.sh" play check tidy

# The compile commands, and the headers that the build generates.
cmake -S "$root" --preset dev --log-level=WARNING
cmake --build "$root/build/dev" --target assets sprite_header

# The newest that is installed, which is the one that the list names for this release.
tidy=$(compgen -c clang-tidy- | grep -x 'clang-tidy-[0-9]*' | sort -V | tail -n 1)
find "$@" -name '*.cpp' -print0 | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" "$tidy" -p "$root/build/dev" --quiet
