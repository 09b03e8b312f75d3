#!/usr/bin/env bash
# Builds a release build of the game and starts it. Extra arguments go to the game.
# Only the game and what it links are built; ./test.sh builds the test programs and benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
if grep -q '^SUGARLANE_WINDOW:BOOL=OFF' build/release/CMakeCache.txt; then
  cmake --build --preset release -j "$(nproc)" --target sugarlane-cli
  exec build/release/apps/sugarlane-cli "${@:---help}"
fi
cmake --build --preset release -j "$(nproc)" --target sugarlane
exec build/release/apps/sugarlane "$@"
