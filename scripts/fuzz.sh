#!/usr/bin/env bash
# Runs a short libFuzzer campaign on each reader of hand-edited data (configuration tables, level
# files), seeded from the shipped assets. Usage: scripts/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
case "$seconds" in
  ''|*[!0-9]*) echo "fuzz.sh: seconds must be a whole number, got '$seconds'" >&2; exit 2 ;;
esac
build=build/fuzz
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"

# Only the data room, the runtime under it and the fuzz targets are built, instrumented for coverage.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" \
  -DSUGARLANE_FUZZ=ON -DSUGARLANE_TESTS=OFF -DSUGARLANE_BENCH=OFF -DSUGARLANE_WINDOW=OFF >/dev/null
cmake --build "$build" --target table_parser_fuzz level_reader_fuzz -j "$(nproc)"

# Each campaign grows its own corpus, started from the real files.
seed() {
  local dir=$1; shift
  mkdir -p "$dir"
  cp "$@" "$dir"/
}
seed "$build/corpus/tables" assets/Data/*.csv
seed "$build/corpus/levels" assets/Data/level/*.json

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
for target in table_parser_fuzz:tables level_reader_fuzz:levels; do
  name=${target%%:*}
  echo "== fuzzing $name for ${seconds}s =="
  if ! (cd "$build" && "./fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 "corpus/${target##*:}" 2>&1 | tail -n 6); then
    echo "fuzz.sh: $name found a failure; the input that shows it is in $build" >&2
    exit 1
  fi
done
