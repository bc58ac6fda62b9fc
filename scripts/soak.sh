#!/usr/bin/env bash
# The long soak: 100 in-game years of automatic play headless in a Release build, resident memory
# sampled every in-game year (at most 10 % growth from year 5 to year 100), then 10 in-game years
# under the address and leak sanitizers with no report. `--short` is the CI form (10 years, then
# 1 under the sanitizers) on the builds scripts/test.sh makes.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=6
assets="$PWD/build/assets"
if [[ "${1:-}" == "--short" ]]; then
  python3 tests/autoplay/soak.py --zorvanel build/zorvanel --assets "$assets" --years 10 --from-year 2
  python3 tests/autoplay/soak.py --zorvanel build-asan/zorvanel --assets "$assets" --years 1 --from-year 0 --sanitized
  exit 0
fi

# The shipped files come from the normal build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANEL_WERROR=ON
cmake --build build -j "$jobs" --target assets
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVANEL_BUILD_TESTS=OFF \
  -DZORVANEL_BUILD_BENCH=OFF -DZORVANEL_BUILD_ASSETS=OFF -DZORVANEL_ASSET_DIR="$assets"
cmake --build build-release -j "$jobs" --target zorvanel
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVANEL_WERROR=ON -DZORVANEL_SANITIZE=ON \
  -DZORVANEL_BUILD_BENCH=OFF -DZORVANEL_BUILD_ASSETS=OFF -DZORVANEL_ASSET_DIR="$assets"
cmake --build build-asan -j "$jobs" --target zorvanel

python3 tests/autoplay/soak.py --zorvanel build-release/zorvanel --assets "$assets" --years 100 --from-year 5
python3 tests/autoplay/soak.py --zorvanel build-asan/zorvanel --assets "$assets" --years 10 --from-year 0 --sanitized
