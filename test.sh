#!/usr/bin/env bash
# Builds the game and runs the whole test suite with CTest.
# With CI=true or --sanitize it also runs the suite under address + undefined sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

sanitize=false
[ "${CI:-}" = "true" ] && sanitize=true
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=true ;;
    --no-sanitize) sanitize=false ;;
    -h|--help) echo "usage: ./test.sh [--sanitize|--no-sanitize]"; exit 0 ;;
    *) echo "test.sh: unknown option '$arg' (try --help)" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh
jobs=$(nproc)
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"

run_suite() {
  local preset=$1
  echo "== $preset build =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests =="
  ctest --preset "$preset" -j "$jobs"
}

run_suite debug
scripts/fuzz.sh
if $sanitize; then
  run_suite asan
fi
