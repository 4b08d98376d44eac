#!/usr/bin/env bash
# Measures the window game beside lumenstay-floor under Xvfb at 1600x900; see docs/performance.md.
# tools/bench/window-figures.sh [RUNS]   (needs Xvfb, xdotool and /usr/bin/time; run after a build)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
bin=build/bin
work=$(mktemp -d)
display=:$((40 + RANDOM % 50))
Xvfb "$display" -screen 0 2400x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 2

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# Cores used by a process over some seconds.
cores() {
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$1/stat")
  sleep "$2"
  after=$(awk '{print $14 + $15}' "/proc/$1/stat")
  awk -v a="$before" -v b="$after" -v t="$(getconf CLK_TCK)" -v s="$2" 'BEGIN {printf "%.2f", (b - a) / t / s}'
}
# Milliseconds of work per frame in the report lines after line FROM, and the scenes they name.
work_of() { tail -n +"$2" "$1" | awk '/ms of work/ {sum += $7; n++; scenes[$1]} END {for (s in scenes) printf "%s ", s; printf "%.2f", n ? sum / n : 0}'; }
# The share of frames shown in the report lines after line FROM (a frame like the last is not shown again),
# and of the pixels drawn again (only what changed is).
shown_of() {
  tail -n +"$2" "$1" | awk '/ms of work/ {
    run += $2; n++
    for (i = 1; i < NF; i++) if ($(i + 1) ~ /^shown/) shown += $i; else if ($(i + 1) == "of" && $i ~ /%$/) share += $i
  } END {printf "%d of %d, %.1f%% of the pixels", shown, run, n ? share / n : 0}'
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
  /usr/bin/time -f '%M' -o "$work/floor-rss-$run" "$bin/lumenstay-floor" 600 >"$work/floor-$run"
  rm -rf "$work/first"
  timeout -s TERM 4 "$bin/lumenstay" --data "$work/first" --size 1600x900 --frame-times on \
    >"$work/game-$run" 2>/dev/null || true
done
floor_first=$(cat "$work"/floor-[0-9]* | awk '/^first frame/ {print $3}' | median)
floor_frame=$(cat "$work"/floor-[0-9]* | awk '/frames,/ {print $3}' | median)
floor_rss=$(cat "$work"/floor-rss-* | median)
game_first=$(cat "$work"/game-* | awk '/^first frame/ {print $3}' | median)

# A save at the last level of the last hotel, whose scene has the most stations and guests on screen, with
# today's gift claimed so that its panel does not cover the lobby.
data=$work/data
printf 'ready\ntap OnClickSplashPlayBtn\nready\nwait 3\ntap DailyRewardController.OnClickClaim\nwait 3\n' |
  "$bin/lumenstay-drive" --data "$data" --progress 5_100 --now "$(date -u +%Y-%m-%dT%H:%M:%S)" \
    --size 1600x900 >/dev/null 2>&1
/usr/bin/time -f '%M' -o "$work/game-rss" "$bin/lumenstay" --data "$data" --size 1600x900 --frame-times on \
  >"$work/play" 2>/dev/null &
timed=$!
sleep 6
game=$(pgrep -n -x lumenstay -P $timed)
window=$(xdotool search --name '^Lumenstay$' | head -1)
click 800 767 # the splash's play button
sleep 8
click 1363 228 # the close of the sale that opens over the lobby
sleep 4
# Watches the game for SECONDS and sets NAME_cores, NAME_frame and NAME_shown.
observe() {
  local from=$(($(wc -l <"$work/play") + 1))
  printf -v "$1_cores" %s "$(cores "$game" "$2")"
  printf -v "$1_frame" %s "$(work_of "$work/play" "$from")"
  printf -v "$1_shown" %s "$(shown_of "$work/play" "$from")"
}
observe lobby 6
# Left untouched for 10 s and then for a minute, the lobby is shown at a half and a third of the rate.
sleep 5
observe calm 10
sleep 40
observe still 10
click 1424 821 # the lobby's play button
sleep 3
click 943 702 # the level panel's play button
sleep 15
click 792 531 # the check-in line, so that guests walk
sleep 2
observe level 7
click 1537 58 # pause
sleep 3
observe paused 6
sleep 2
observe calm_paused 10
kill -TERM "$game"
wait $timed
game_rss=$(cat "$work/game-rss")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "first frame: game $game_first ms, floor $floor_first ms, ratio $(ratio "$game_first" "$floor_first")"
echo "peak memory: game $game_rss KiB, floor $floor_rss KiB, ratio $(ratio "$game_rss" "$floor_rss")"
echo "frame work: floor $floor_frame ms"
echo "  lobby: $lobby_frame ms, ratio $(ratio "${lobby_frame##* }" "$floor_frame")"
echo "  level 5_100: $level_frame ms, ratio $(ratio "${level_frame##* }" "$floor_frame")"
echo "cores used: lobby $lobby_cores, 10 s untouched $calm_cores, a minute untouched $still_cores;"
echo "  level $level_cores, paused level $paused_cores, 10 s untouched $calm_paused_cores"
echo "frames shown: lobby $lobby_shown; 10 s untouched $calm_shown; a minute untouched $still_shown;"
echo "  level $level_shown; paused level $paused_shown; 10 s untouched $calm_paused_shown"
