#!/usr/bin/env bash
# Runs a libFuzzer campaign on each reader of data from outside the program (configuration tables,
# level files, tutorial guides, the clip table, the panel list and templates, the save file, the
# command line), seeded from the shipped assets and fuzz/corpus.
# Usage: scripts/fuzz.sh [seconds per target, default 15]
# CI runs the short default; a long campaign is the same with more seconds (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-15}
case "$seconds" in
  ''|*[!0-9]*) echo "fuzz.sh: seconds must be a whole number, got '$seconds'" >&2; exit 2 ;;
esac
build=build/fuzz
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"

# Only the data room, the runtime under it and the fuzz targets are built, instrumented for coverage.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" \
  -DSUGARLANE_FUZZ=ON -DSUGARLANE_TESTS=OFF -DSUGARLANE_BENCH=OFF -DSUGARLANE_WINDOW=OFF >/dev/null
targets=(table_parser_fuzz:tables level_reader_fuzz:levels clip_table_fuzz:clips panel_list_fuzz:panel_list
  panel_template_fuzz:panels save_file_fuzz:saves launch_flags_fuzz:flags guide_file_fuzz:guides)
cmake --build "$build" --target "${targets[@]%%:*}" -j "$(nproc)"

# Each campaign grows its own corpus, started from the real files.
seed() {
  local dir=$1; shift
  mkdir -p "$dir"
  cp "$@" "$dir"/
}
seed "$build/corpus/tables" assets/Data/*.csv
seed "$build/corpus/levels" assets/Data/level/*.json
seed "$build/corpus/guides" assets/Data/guide/*
seed "$build/corpus/clips" assets/Clips.json
seed "$build/corpus/panel_list" assets/UIPanelType.json
seed "$build/corpus/panels" assets/Panels/*.json $(find assets/Prefabs -name '*.json' -size -64k)
seed "$build/corpus/saves" fuzz/corpus/saves/*
seed "$build/corpus/flags" fuzz/corpus/flags/*

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
for target in "${targets[@]}"; do
  name=${target%%:*}
  echo "== fuzzing $name for ${seconds}s =="
  if ! (cd "$build" && "./fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 "corpus/${target##*:}" 2>&1 | tail -n 6); then
    echo "fuzz.sh: $name found a failure; the input that shows it is in $build" >&2
    exit 1
  fi
done
