#!/usr/bin/env bash
# Idle benchmark: the CPU time the desktop program uses while it sits idle with its main
# window open (under Xvfb with a window manager), measured over a window of seconds after it
# settled, from the process's own accounting in /proc (user + system time), and what its
# repaints cost the display server (Xvfb) meanwhile. Target: near zero (the status-bar
# clock's one repaint a second).
#
#   bench/idle.sh                  uses the release build in build/ (made by ./mq build)
#   BUILD_DIR=/path bench/idle.sh  another build
#   SECONDS_IDLE=N bench/idle.sh   another window (default 30 s)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
if [ -z "${BUILD_DIR:-}" ]; then
    "$here/mq" build >/dev/null
fi
window="${SECONDS_IDLE:-30}"

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$build/bin/mqcps-cli" init-home "$work/home" >/dev/null
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids+=("$xvfb")
sleep 1
DISPLAY="$display" openbox >/dev/null 2>&1 &
pids+=($!)
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
DISPLAY="$display" "$build/bin/mqcps" --home "$work/home" --no-splash >/dev/null 2>&1 &
app=$!
pids+=("$app")
sleep 5  # started and settled

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
app0=$(ticks "$app") x0=$(ticks "$xvfb")
sleep "$window"
app1=$(ticks "$app") x1=$(ticks "$xvfb")
awk -v a0="$app0" -v a1="$app1" -v x0="$x0" -v x1="$x1" -v hz="$hz" -v w="$window" 'BEGIN {
    printf "idle %d s: program CPU %.2f s (%.2f %% of one core), display server %.2f s\n",
           w, (a1 - a0) / hz, (a1 - a0) / hz / w * 100, (x1 - x0) / hz }'
