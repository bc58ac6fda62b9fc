#!/usr/bin/env bash
# Installs what the project needs, builds everything and runs all tests: a normal build with
# warnings as errors, then the tests again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANEL_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVANEL_WERROR=ON -DZORVANEL_SANITIZE=ON \
  -DZORVANEL_BUILD_BENCH=OFF -DZORVANEL_BUILD_ASSETS=OFF -DZORVANEL_ASSET_DIR="$PWD/build/assets"
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# Fuzz smoke: the readers of outside files, built with clang and libFuzzer, each run briefly
# over its example files (see scripts/fuzz-smoke.sh).
bash scripts/fuzz-smoke.sh
