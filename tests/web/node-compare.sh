#!/usr/bin/env bash
# The browser build's code run under node against the native build: the same seed gives the same
# automatic-play report lines (a year of play) and, headless, a picture within a small tolerance.
# Usage: tests/web/node-compare.sh NATIVE_GAME NODE_GAME_JS ASSETS
set -euo pipefail
native=$1
web=$2
assets=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0

run_both() {
  local name=$1
  shift
  "$native" --assets "$assets" --data-dir "$work/$name-native" "$@" "$work/$name-native.out" 2>"$work/$name-native.log"
  node --no-experimental-fetch "$web" --assets "$assets" --data-dir "$work/$name-web" "$@" "$work/$name-web.out" 2>"$work/$name-web.log"
}

check() {
  local name=$1 verdict=$2
  if [ "$verdict" = ok ]; then
    echo "web-node: $name: ok"
    passed=$((passed + 1))
  else
    echo "web-node: $name: FAILED: $verdict"
    failed=$((failed + 1))
  fi
}

run_both autoplay --headless --autoplay --seed 1 --years 1 --report
# Each line tells the process's memory too, which is the one figure that differs by its nature.
for side in native web; do
  sed -E 's/"rss_kb":[0-9]+,?//' "$work/autoplay-$side.out" >"$work/autoplay-$side.lines"
done
lines=$(wc -l <"$work/autoplay-native.lines")
if [ "$lines" -lt 12 ]; then
  check "a year of automatic play" "the native run wrote $lines report lines"
elif cmp -s "$work/autoplay-native.lines" "$work/autoplay-web.lines"; then
  check "a year of automatic play ($lines report lines equal)" ok
else
  check "a year of automatic play" "the report lines differ: $(diff "$work/autoplay-native.lines" "$work/autoplay-web.lines" | head -4 | tr '\n' ' ')"
fi

run_both frames --headless --seed 1 --frames 400 --screenshot
verdict=$(/usr/bin/python3 - "$work/frames-native.out" "$work/frames-web.out" <<'PY'
import sys
from PIL import Image, ImageChops
a, b = (Image.open(p).convert('RGB') for p in sys.argv[1:3])
if a.size != b.size:
    print(f'sizes {a.size} and {b.size}')
    sys.exit()
difference = ImageChops.difference(a, b).convert('L')
histogram = difference.histogram()
off = sum(histogram[9:]) / (a.size[0] * a.size[1])
colours = len(a.getcolors(1 << 20) or [])
if colours < 16:
    print(f'the native picture is nearly blank ({colours} colours)')
elif off > 0.005:
    print(f'{off:.2%} of the pixels differ by more than 8 levels')
else:
    print('ok')
PY
)
check "400 headless frames, pictures alike" "$verdict"

echo "web-node: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
