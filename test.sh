#!/usr/bin/env bash
# Builds the game and runs the whole test suite with CTest, then the short fuzz campaign.
# --sanitize also runs the suite under address + undefined sanitizers. CI (CI=true) runs the suite
# once, in the sanitizer build alone: it is the same suite on the same debug build type, and a second,
# plain build would double the CI's time on a 2-core machine.
set -euo pipefail
cd "$(dirname "$0")"

sanitize=false
plain=true
[ "${CI:-}" = "true" ] && { sanitize=true; plain=false; }
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=true ;;
    --no-sanitize) sanitize=false; plain=true ;;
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

if $plain; then
  run_suite debug
fi
scripts/fuzz.sh
if $sanitize; then
  run_suite asan
fi
