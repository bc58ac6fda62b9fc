#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one briefly, seeded with the example files of
# its format: a quick check in CI that no reader crashes, leaks or hits undefined behaviour on
# mutated input. Longer runs: FUZZ_RUNS=1000000 scripts/fuzz-smoke.sh
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${FUZZ_RUNS:-2000}
build=build-fuzz
fixtures=tests/engine_formats/fixtures

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DZORVANEL_FUZZ=ON \
  -DZORVANEL_BUILD_TESTS=OFF -DZORVANEL_BUILD_BENCH=OFF
targets=(fuzz_sprite_sheet fuzz_layout fuzz_armature fuzz_bmfont fuzz_tmx fuzz_settings fuzz_database_rows)
cmake --build "$build" -j "${FUZZ_JOBS:-6}" --target "${targets[@]}"

declare -A seeds=(
  [fuzz_sprite_sheet]="$(echo tests/engine_core/fixtures/sheet/*.plist)"
  [fuzz_layout]="$fixtures/layout.json"
  [fuzz_armature]="$fixtures/archer.ExportJson"
  [fuzz_bmfont]="$fixtures/font/small.fnt"
  [fuzz_tmx]="$fixtures/map/small.tmx $fixtures/map/terrain.tsx"
  [fuzz_settings]="fuzz/seeds/settings.xml"
  [fuzz_database_rows]="$(echo fuzz/seeds/rows-*)"
)
# Undefined behaviour ends a run as a crash does, so the smoke fails on it.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
corpus_root=$(mktemp -d)
# The settings and database targets write their files on every run: in memory where there is some.
work_root=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
export ZORVANEL_FUZZ_WORK="$work_root"
trap 'rm -rf "$corpus_root" "$work_root"' EXIT
# A run of the database target opens both files some hundred times: it gets a quarter of the runs.
declare -A share=([fuzz_database_rows]=4)
for target in "${targets[@]}"; do
  corpus="$corpus_root/$target"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086 # the seed list is split on purpose
  cp ${seeds[$target]} "$corpus/"
  target_runs=$((runs / ${share[$target]:-1}))
  echo "fuzz smoke: $target, $target_runs runs"
  "$build/fuzz/$target" -runs="$target_runs" -max_len=16384 -print_final_stats=1 "$corpus"
done
echo "fuzz smoke: all targets ran clean"
