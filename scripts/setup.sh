#!/usr/bin/env bash
# Installs every Debian package Zorvanel needs to build, test and make its assets.
# Idempotent; runs as root (no sudo needed) or through sudo when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build
  clang libclang-rt-dev
  libsqlite3-dev sqlite3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  nlohmann-json3-dev libpugixml-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3 python3-pil python3-numpy  # numpy: the map's fields over every pixel, the sounds mixed and measured
  python3-matplotlib  # the balance report's charts (scripts/balance.sh)
  sox libsox-fmt-mp3 lame
  ffmpeg  # a second MP3 decoder besides SDL_mixer's, that the music loops without a gap in both
  fluidsynth fluid-soundfont-gm  # the music: scores rendered with a General MIDI sound font
  python3-cairo  # the figures, drawn as vector paths
  fonts-dejavu-core
  linux-perf  # profiles of the benchmarks and the battle simulator
  xvfb  # a virtual display for the window renderers of the benchmarks and the window tests
  openbox x11-utils xdotool  # the window tests' window manager, and what they read and press on the display
  desktop-file-utils appstream file  # the installed desktop entry, AppStream file and icons are checked
  lintian man-db  # the Debian package is checked, and its manual page read as man shows it
)

# --web: what the browser build and its tests need as well (scripts/web.sh, scripts/test.sh --web).
WEB_PACKAGES=(
  emscripten  # the compiler; the libraries come from Debian's source packages (scripts/web.sh)
  optipng pngquant  # the pictures packed tighter for the download
  tcl  # SQLite's own build makes its one-file source with tclsh
  chromium  # the browser test's browser, driven by playwright-core from npm
)
if [ "${1:-}" = "--web" ]; then
  PACKAGES+=("${WEB_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
