#!/bin/sh
# The game as a player installs it: `cmake --install` into a prefix, or the Debian package made
# by CPack unpacked into a root of its own (never onto this machine). Either way the installed
# desktop files validate and the installed game starts headless without being told where its
# files are.
#   installed_game.sh install BUILD_DIR
#   installed_game.sh deb BUILD_DIR
set -eu
kind="$1"
build="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

case "$kind" in
install)
  cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
  prefix="$work/prefix"
  ;;
deb)
  cpack --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
  deb=$(ls "$work"/package/*.deb)
  dpkg-deb -f "$deb" Package | grep -qx zorvanel || fail "the package is not called zorvanel"
  dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on the SDL libraries it links"
  dpkg -x "$deb" "$work/root"
  prefix="$work/root/usr"
  ;;
*)
  fail "unknown kind $kind"
  ;;
esac

app=com.quillfen.ZorvanelFree
for f in bin/zorvanel share/zorvanel/game share/zorvanel/save.db share/zorvanel/manifest.txt share/zorvanel/asset-manifest.txt \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/scalable/apps/zorvanel.svg; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/zorvanel.png"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a $size x $size PNG"
done
# The window's own icon ships with the game's files, where the installed game looks for it.
file "$prefix/share/zorvanel/icon.png" | grep -q "PNG image data, 128 x 128" || fail "share/zorvanel/icon.png is not a 128 x 128 PNG"
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"

# From another folder, so nothing next to the build is found by chance.
cd "$work"
"$prefix/bin/zorvanel" --headless --frames 60 --data-dir "$work/data" || fail "the installed game did not run"
[ -s "$work/data/game" ] && [ -s "$work/data/save.db" ] || fail "the installed game did not set up its data folder"
# In a window on a virtual display, the installed game finds its icon: only a missing or
# unreadable one makes a line from WindowIcon or one naming icon.png.
if command -v xvfb-run > /dev/null; then
  xvfb-run -a -s "-screen 0 1280x800x24" "$prefix/bin/zorvanel" --frames 30 --window 320x240 --data-dir "$work/data" \
    > "$work/window.log" 2>&1 || { cat "$work/window.log"; fail "the installed game did not run in a window"; }
  if grep -E 'WindowIcon|icon\.png' "$work/window.log"; then fail "the installed game's window has no icon"; fi
fi
echo "installed game ($kind) works"
