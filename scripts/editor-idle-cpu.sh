#!/usr/bin/env bash
# Measures what the open panel costs while nothing happens: the standalone
# app under a virtual display, its window at the largest size, idle for ten
# seconds. Prints the app's CPU time over that span as a share of one core.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh tests
bash scripts/configure.sh build
cmake --build build --target ZantorikKit_Standalone >/dev/null

app=build/source/ZantorikKit_artefacts/Release/Standalone/ZANTORIK-KIT
scratch=$(mktemp -d)
trap 'kill "$app_pid" "$x_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 2400x1400x24 >/dev/null 2>&1 &
x_pid=$!
sleep 1
# A scratch home, so the app's settings never touch yours.
HOME=$scratch DISPLAY=$display "$app" >/dev/null 2>&1 &
app_pid=$!
sleep 4
window=$(DISPLAY=$display xdotool search --sync --pid "$app_pid" --name ZANTORIK-KIT | head -1)
DISPLAY=$display xdotool windowsize "$window" 2300 1330
sleep 3

ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks)
sleep 10
end=$(ticks)
awk -v t=$((end - start)) -v hz="$hz" 'BEGIN { printf "idle panel at its largest size: %.1f %% of one core over 10 s\n", 100 * t / hz / 10 }'
