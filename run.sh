#!/usr/bin/env bash
# Builds a release build and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -x build/release/apps/sugarlane ]; then
  exec build/release/apps/sugarlane "$@"
fi
exec build/release/apps/sugarlane-cli "${@:---help}"
