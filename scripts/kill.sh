#!/usr/bin/env bash
# The kill harness at full length: every kind of save write killed with SIGKILL at random moments,
# every save checked after. Usage: scripts/kill.sh [TRIALS, default 1000] [SEED, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-1000}
seed=${2:-1}
for value in "$trials" "$seed"; do
  case "$value" in
    ''|*[!0-9]*) echo "usage: scripts/kill.sh [TRIALS] [SEED] (whole numbers)" >&2; exit 2 ;;
  esac
done
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"
cmake --preset debug >/dev/null
cmake --build --preset debug --target save_kill -j "$(nproc)"
build/debug/tests/save_kill "$trials" "$seed"
