#!/usr/bin/env bash
# The balance report: the automatic player's strategist plays seeds 1..SEEDS of the whole campaign
# at each difficulty level, headless and several at a time, and scripts/balance_report.py writes
# what came of it: per city the attempts, wins and day of the win, per seed the coins, diamonds,
# cities and roster by quality over time, as a Markdown table and PNG charts; with the battle
# simulator's city table of each level beside it. docs/balance.md tells how to read them.
#
#   scripts/balance.sh                 seeds 1..20, the three levels, into build/balance
#   scripts/balance.sh --short         seeds 1..2, one in-game year each, no simulator: a smoke test
#                                      of the whole chain (about half a minute)
#   scripts/balance.sh --seeds 10 --jobs 8 --levels "normal hard" --out /tmp/b --sim-battles 200
#   scripts/balance.sh --short --zorvanel build-asan/zorvanel --assets build/assets --levels normal
#
# Exits non-zero when a campaign did not end well (stuck, a dead end, a crash): the report names it.
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=20
jobs=6
levels="easy normal hard"
out=build/balance
zorvanel=build/zorvanel
sim=build/zorvanel-sim
sim_battles=100
years=""
assets=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --short) seeds=2; years=1; sim_battles=0; shift ;;
    --seeds) seeds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --levels) levels="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --zorvanel) zorvanel="$2"; shift 2 ;;
    --assets) assets="$2"; shift 2 ;;
    --sim-battles) sim_battles="$2"; shift 2 ;;
    --years) years="$2"; shift 2 ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) echo "balance.sh: unknown option '$1' (see --help)" >&2; exit 2 ;;
  esac
done
for program in "$zorvanel" $([[ "$sim_battles" -gt 0 ]] && echo "$sim"); do
  if [[ ! -x "$program" ]]; then
    echo "balance.sh: $program is not built (cmake --build build -j 4)" >&2
    exit 2
  fi
done

rm -rf "$out"
mkdir -p "$out/runs"

# One campaign: its monthly report, what it said, and how it ended.
play() {
  local level="$1" seed="$2"
  local name="$level-seed$seed"
  local code=0
  "$zorvanel" --headless --autoplay --seed "$seed" --difficulty "$level" ${years:+--years "$years"} ${assets:+--assets "$assets"} \
    --data-dir "$out/runs/$name" --report "$out/runs/$name.jsonl" > "$out/runs/$name.out" 2>/dev/null || code=$?
  echo "$code" > "$out/runs/$name.rc"
  rm -rf "$out/runs/$name"
  echo "balance.sh: $name: $(tail -n 1 "$out/runs/$name.out" 2>/dev/null || echo "no word") (exit $code)"
}
export -f play
export out zorvanel years assets

started=$(date +%s)
for level in $levels; do
  for seed in $(seq 1 "$seeds"); do
    echo "$level $seed"
  done
done | xargs -P "$jobs" -n 2 bash -c 'play "$0" "$1"'

if [[ "$sim_battles" -gt 0 ]]; then
  for level in $levels; do
    "$sim" --campaign --battles "$sim_battles" --seed 1 --jobs "$jobs" --difficulty "$level" ${assets:+--assets "$assets"} \
      > "$out/runs/sim-$level.md"
  done
fi

/usr/bin/python3 scripts/balance_report.py --runs "$out/runs" --out "$out" --levels $levels \
  --seconds $(( $(date +%s) - started )) ${years:+--years "$years"}
