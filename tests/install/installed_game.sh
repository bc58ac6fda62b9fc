#!/bin/sh
# The game as a player installs it: `cmake --install` into a prefix, or the Debian package made
# by CPack unpacked into a root of its own (never onto this machine). Either way the installed
# desktop files validate, the manual page reads without warnings and names every option and key
# `--help` lists, the screenshots the AppStream file names are there, and the installed game
# starts headless without being told where its files are. The package passes lintian with
# neither an error nor a warning.
#   installed_game.sh install BUILD_DIR PYTHON
#   installed_game.sh deb BUILD_DIR PYTHON
# PYTHON is the build's, with PIL, which looks at the screenshots.
set -eu
kind="$1"
build="$2"
python="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

case "$kind" in
install)
  cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
  prefix="$work/prefix"
  game="$prefix/bin/zorvanel"
  ;;
deb)
  cpack --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
  deb=$(ls "$work"/package/*.deb)
  dpkg-deb -f "$deb" Package | grep -qx zorvanel || fail "the package is not called zorvanel"
  dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on the SDL libraries it links"
  command -v lintian > /dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
  lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian finds an error or a warning in the package"; }
  dpkg -x "$deb" "$work/root"
  prefix="$work/root/usr"
  game="$prefix/games/zorvanel"
  [ ! -e "$prefix/bin" ] || fail "the package ships usr/bin as well as usr/games"
  ;;
*)
  fail "unknown kind $kind"
  ;;
esac

app=com.quillfen.ZorvanelFree
[ -x "$game" ] || fail "${game#"$prefix"/} is not installed"
for f in share/zorvanel/game share/zorvanel/save.db share/zorvanel/manifest.txt share/zorvanel/asset-manifest.txt \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/scalable/apps/zorvanel.svg share/man/man6/zorvanel.6.gz \
         share/doc/zorvanel/copyright share/doc/zorvanel/changelog.gz; do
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

# Every screenshot the AppStream file names is installed as a picture of the game, not a blank.
shots=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$prefix/share/metainfo/$app.metainfo.xml")
[ -n "$shots" ] || fail "the AppStream file names no screenshot"
for url in $shots; do
  shot="$prefix/share/zorvanel/screenshots/${url##*/}"
  file "$shot" | grep -q "PNG image data, 960 x 720" || fail "$url is not installed as a 960 x 720 PNG ($shot)"
  "$python" -c 'import sys; from PIL import Image; sys.exit(len(Image.open(sys.argv[1]).getcolors(1 << 24)) < 100)' "$shot" \
    || fail "the screenshot $shot is nearly blank"
done

# The manual page reads without a warning from man, and names every option and key `--help`
# lists; every option it names, `--help` knows.
MANWIDTH=200 man --warnings -E ascii -l "$prefix/share/man/man6/zorvanel.6.gz" > "$work/man.txt" 2> "$work/man.log" \
  || { cat "$work/man.log"; fail "man cannot show the manual page"; }
[ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "the manual page has warnings"; }
man_section() { awk -v name="$1" '/^[A-Z]/ { on = ($0 == name) } on' "$work/man.txt" > "$work/man.$1"; }
# Whether the section's list has TERM as the tag of an entry.
has_tag() {
  awk -v tag="       $2" 'index($0, tag) == 1 && (length($0) == length(tag) || substr($0, length(tag) + 1, 1) == " ") { found = 1 }
                           END { exit !found }' "$work/man.$1"
}
man_section OPTIONS
man_section KEYS
"$game" --help > "$work/help.txt" || fail "zorvanel --help"
sed -n '/^Keys:/q; s/^  \(--[a-z-]*\).*/\1/p' "$work/help.txt" > "$work/help.options"
sed -n '/^Keys:/,$ s/^  \([^ ]\([^ ]\| [^ ]\)*\)  .*/\1/p' "$work/help.txt" > "$work/help.keys"
[ -s "$work/help.options" ] && [ -s "$work/help.keys" ] || fail "found no options or no keys in zorvanel --help"
while read -r option; do
  has_tag OPTIONS "$option" || fail "the manual page's OPTIONS do not name $option"
done < "$work/help.options"
while read -r key; do
  has_tag KEYS "$key" || fail "the manual page's KEYS do not name $key"
done < "$work/help.keys"
sed -n 's/^       \(--[a-z-]*\).*/\1/p' "$work/man.OPTIONS" > "$work/man.options"
while read -r option; do
  grep -qx -- "$option" "$work/help.options" || fail "the manual page names $option, which --help does not list"
done < "$work/man.options"

# From another folder, so nothing next to the build is found by chance.
cd "$work"
"$game" --headless --frames 60 --data-dir "$work/data" || fail "the installed game did not run"
[ -s "$work/data/game" ] && [ -s "$work/data/save.db" ] || fail "the installed game did not set up its data folder"
# In a window on a virtual display, the installed game finds its icon: only a missing or
# unreadable one makes a line from WindowIcon or one naming icon.png.
if command -v xvfb-run > /dev/null; then
  xvfb-run -a -s "-screen 0 1280x800x24" "$game" --frames 30 --window 320x240 --data-dir "$work/data" \
    > "$work/window.log" 2>&1 || { cat "$work/window.log"; fail "the installed game did not run in a window"; }
  if grep -E 'WindowIcon|icon\.png' "$work/window.log"; then fail "the installed game's window has no icon"; fi
fi
echo "installed game ($kind) works"
