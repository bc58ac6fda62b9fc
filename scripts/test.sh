#!/usr/bin/env bash
# Installs what the project needs, builds everything and runs all tests: a normal build with
# warnings as errors, then the tests again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

# --web: only the browser build's tests (they build it first: several minutes on a fresh machine,
# so the default run, CI's, leaves them out): the node build against the native one, then the
# page in headless Chromium.
if [ "${1:-}" = "--web" ]; then
  bash scripts/web.sh
  cmake --build build -j 4 --target zorvanel  # the native game the node build is compared with
  cache=${ZORVANEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvanel-web}
  bash tests/web/node-compare.sh build/zorvanel build-web/cmake/zorvanel-node.js build/assets/
  [ -d "$cache/test-tools/node_modules/playwright-core" ] ||
    npm install --no-audit --no-fund --prefix "$cache/test-tools" playwright-core
  PLAYWRIGHT_HOME=$cache/test-tools/node_modules WEB_ROOT=$PWD/build-web node --test tests/web/
  exit 0
fi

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
