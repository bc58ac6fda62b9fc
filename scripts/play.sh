#!/usr/bin/env bash
# Installs what the project needs, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target zorvanel
exec ./build/zorvanel "$@"
