#!/usr/bin/env bash
# The long soak: N random level runs (every shipped level and random ones) under the address and
# undefined-behaviour sanitizers, split over several processes. Usage:
#   scripts/soak.sh N [PROCESSES (default: up to 6)] [FIRST_SEED (default 1)]
# A crash, a sanitizer report or a broken board invariant stops that process; its log in
# build/asan/soak/ ends with the run (seed and level) that showed it, and board_soak RUNS SEED plays
# that run again alone.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-}
processes=${2:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
first=${3:-1}
for value in "$runs" "$processes" "$first"; do
  case "$value" in
    ''|*[!0-9]*) echo "usage: scripts/soak.sh N [PROCESSES] [FIRST_SEED] (whole numbers)" >&2; exit 2 ;;
  esac
done
[ "$processes" -ge 1 ] || processes=1

export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"
cmake --preset asan >/dev/null
cmake --build --preset asan --target board_soak -j "$(nproc)"

logs=build/asan/soak
mkdir -p "$logs"
rm -f "$logs"/part-*.log
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

share=$(( (runs + processes - 1) / processes ))
pids=()
started=$(date +%s)
for (( part = 0; part < processes; part++ )); do
  from=$(( first + part * share ))
  count=$(( runs - part * share ))
  (( count > share )) && count=$share
  (( count > 0 )) || break
  build/asan/tests/board_soak "$count" "$from" >"$logs/part-$part.log" 2>&1 &
  pids+=("$!")
done

failed=0
for (( part = 0; part < ${#pids[@]}; part++ )); do
  if ! wait "${pids[$part]}"; then
    failed=1
    echo "soak.sh: part $part failed; its last run and report:" >&2
    grep -E '^run |RUNAWAY' "$logs/part-$part.log" | tail -n 1 >&2
    grep -vE '^run ' "$logs/part-$part.log" | tail -n 20 >&2
  fi
done
echo "soak.sh: ${#pids[@]} processes, $(( $(date +%s) - started )) s"
grep -h '^soak:' "$logs"/part-*.log || true
exit "$failed"
