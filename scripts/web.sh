#!/usr/bin/env bash
# Builds Zorvanel for the browser (WebAssembly) into build-web/: the page, its script, the wasm and
# the packed game files. Usage: scripts/web.sh [--serve [PORT]]
#   --serve   then serves build-web/ on 127.0.0.1 (port 8000 unless given) until stopped.
#
# Everything comes from Debian: its emscripten compiles, and the libraries the game links (SDL2,
# SDL2_image, SDL2_mixer, SQLite, pugixml, nlohmann-json) are built from Debian's own source
# packages, once, into a cache folder ($ZORVANEL_WEB_CACHE, by default ~/.cache/zorvanel-web).
# The game files are the native build's (build/assets), with the music encoded again at a lower
# bit rate so that a first visit stays small.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

serve=0
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1; if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then port=$2; shift; fi ;;
    -h|--help) sed -n '2,4p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done

jobs=4
cache=${ZORVANEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvanel-web}
prefix=$cache/prefix
out=$root/build-web

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# emscripten's compiler runs node scripts that need acorn from Debian's node modules.
export NODE_PATH=/usr/share/nodejs
# Debian's emscripten keeps its prebuilt system libraries in a frozen cache under /usr; a copy of
# our own lets it build the few variants the game's link asks for.
export EM_CACHE=$cache/emscripten-cache
export EM_FROZEN_CACHE=0

install_packages() {
  bash scripts/setup.sh --web
}

# The source packages come from the same archive as the machine's binary packages: a deb-src
# entry made from its own debian.sources (mirror, suites and key as they are there).
add_source_entry() {
  local list=/etc/apt/sources.list.d/zorvanel-web-src.sources
  local system=/etc/apt/sources.list.d/debian.sources
  [ -f "$list" ] && return 0
  if [ ! -f "$system" ]; then
    echo "web.sh: $system is missing; add a deb-src entry for your mirror by hand" >&2
    exit 1
  fi
  # The first stanza is the main archive; the security one has no source of these libraries' versions.
  awk 'BEGIN { RS = ""; ORS = "\n\n" } NR == 1 {
         out = ""; n = split($0, lines, "\n");
         for (i = 1; i <= n; i++) {
           if (lines[i] ~ /^#/) continue;
           if (lines[i] ~ /^Types:/) lines[i] = "Types: deb-src";
           out = out lines[i] "\n";
         }
         printf "%s", out }' "$system" | $SUDO tee "$list" >/dev/null
  $SUDO apt-get update
}

fetch_sources() {
  mkdir -p "$cache/sources"
  if ! ls "$cache"/sources/libsdl2_*.dsc >/dev/null 2>&1; then
    add_source_entry
    (cd "$cache/sources" && apt-get source --download-only libsdl2 libsdl2-image libsdl2-mixer sqlite3 pugixml nlohmann-json3)
  fi
}

# Unpacks a package's upstream tarball into $cache/src and prints the folder it made.
unpack() {
  local package=$1
  local tarball
  tarball=$(ls "$cache"/sources/"${package}"_*.orig.tar.* | grep -v -- '-www' | head -1)
  local top
  top=$(tar tf "$tarball" | head -1 | cut -d/ -f1)
  mkdir -p "$cache/src"
  [ -d "$cache/src/$top" ] || tar xf "$tarball" -C "$cache/src"
  echo "$cache/src/$top"
}

cmake_library() {
  local name=$1 source=$2
  shift 2
  emcmake cmake -S "$source" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$cache/build/$name" -j "$jobs"
  cmake --install "$cache/build/$name"
}

build_sqlite() {
  local source
  source=$(unpack sqlite3)
  # The amalgamation is made by SQLite's own build, with the machine's compiler.
  if [ ! -f "$source/sqlite3.c" ]; then
    (cd "$source" && ./configure --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
  fi
  mkdir -p "$cache/build/sqlite" "$prefix/include" "$prefix/lib"
  # One thread in a page: no locks needed.
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$source/sqlite3.c" -o "$cache/build/sqlite/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$cache/build/sqlite/sqlite3.o"
  cp "$source/sqlite3.h" "$source/sqlite3ext.h" "$prefix/include/"
}

build_libraries() {
  local stamp=$prefix/.built-$(emcc -dumpversion)
  [ -f "$stamp" ] && return 0
  fetch_sources
  mkdir -p "$EM_CACHE"
  [ -d "$EM_CACHE/sysroot" ] || cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
  cmake_library sdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
  # Vendored: stb_image and miniz inside SDL2_image, so its CMake package asks for no libpng or libjpeg.
  cmake_library sdl2-image "$(unpack libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BACKEND_IMAGEIO=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  cmake_library sdl2-mixer "$(unpack libsdl2-mixer)" -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  cmake_library pugixml "$(unpack pugixml)" -DPUGIXML_BUILD_TESTS=OFF
  cmake_library nlohmann-json "$(unpack nlohmann-json3)" -DJSON_BuildTests=OFF
  build_sqlite
  touch "$stamp"
}

# The native build makes the game's files (and the tool that lists them in the manifest).
build_native_assets() {
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANEL_WERROR=ON
  fi
  cmake --build build -j "$jobs" --target assets asset-manifest
}

# The shipped tree with the music at a lower bit rate for the web, and its manifest made again.
make_web_assets() {
  local tree=$out/assets
  rm -rf "$tree"
  mkdir -p "$out"
  cp -a build/assets "$tree"
  rm -f "$tree"/*.tmp "$tree"/*.tmp-journal
  local music
  for music in "$tree"/Music/*.mp3; do
    lame --quiet -b 48 -m j --resample 32 "$music" "$music.web"
    mv "$music.web" "$music"
  done
  shrink_pictures "$tree"
  build/tools/manifest/asset-manifest "$tree" --optional icon.png
}

# Pictures packed tighter for the download, kept by content in the cache: the same pixels
# (optipng), except the map's terrain, the largest picture by far, which is cut to a palette
# (pngquant) with a difference hardly seen on the map.
shrink_pictures() {
  local tree=$1 shrunk=$cache/pictures
  mkdir -p "$shrunk"
  export shrunk
  find "$tree" -name '*.png' -print0 | xargs -0 -P "$jobs" -n 1 bash -c '
    picture=$0
    kept=$shrunk/$(sha256sum "$picture" | cut -c1-64).png
    if [ ! -f "$kept" ]; then
      case "$picture" in
        */Map/terrain.png) pngquant --quality 80-98 --speed 3 --force --output "$kept.new" "$picture" ;;
        *) optipng -quiet -o1 -out "$kept.new" "$picture" ;;
      esac
      mv "$kept.new" "$kept"
    fi
    cp "$kept" "$picture"'
}

# Warnings as errors are the native build's (gcc); the browser compiler (clang 14) warns otherwise.
build_game() {
  emcmake cmake -S . -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DZORVANEL_ASSET_DIR="$root/build/assets" -DZORVANEL_WEB_ASSET_DIR="$out/assets"
  cmake --build "$out/cmake" -j "$jobs"
  local file
  for file in index.html zorvanel.js zorvanel.wasm zorvanel.data; do
    cp "$out/cmake/$file" "$out/$file"
  done
}

install_packages
build_libraries

build_native_assets
make_web_assets
build_game
echo "web.sh: the page is $out/index.html (wasm $(du -k "$out/zorvanel.wasm" | cut -f1) KB, files $(du -k "$out/zorvanel.data" | cut -f1) KB)"

if [ "$serve" -eq 1 ]; then
  echo "web.sh: serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 scripts/web_serve.py "$out" "$port"
fi
