#!/usr/bin/env bash
# Start-up benchmark: the time from starting the desktop program to its first painted main
# window, and its peak resident memory by then, under Xvfb with a window manager. The
# program reports the moment of its first paint itself (MQCPS_FIRST_PAINT=quit: it prints
# the wall clock and its peak memory, then quits); the script notes the wall clock just
# before starting it. One warm-up run, then the median (and the range) of RUNS runs.
# Targets: at most 50 ms and 35 MiB.
#
#   bench/startup.sh                   uses the release build in build/ (made by ./mq build)
#   BUILD_DIR=/path bench/startup.sh   another build
#   RUNS=N bench/startup.sh            another number of runs (default 9)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
if [ -z "${BUILD_DIR:-}" ]; then
    "$here/mq" build >/dev/null
fi
runs="${RUNS:-9}"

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
pids+=($!)
sleep 1
DISPLAY="$display" openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
export DISPLAY="$display" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export MQCPS_FIRST_PAINT=quit

# One start: prints "MS KIB".
start_once() {
    local t0 line
    t0=$EPOCHREALTIME
    line=$(timeout 60 "$build/bin/mqcps" --home "$work/home" --no-splash 2>&1 >/dev/null |
        grep '^first-paint ' || true)
    [ -n "$line" ] || { echo "mqcps reported no first paint" >&2; exit 1; }
    awk -v t0="$t0" -v l="$line" 'BEGIN { split(l, f, " "); printf "%.1f %d\n", (f[2] - t0) * 1000, f[3] }'
}

start_once >/dev/null  # warm-up: files in the page cache
for ((i = 0; i < runs; ++i)); do start_once; done >"$work/runs"
sort -g -k1 "$work/runs" | awk '{ t[NR] = $1 } END { m = t[int((NR + 1) / 2)]
    printf "first painted window: median %.1f ms (%.1f-%.1f ms over %d runs)\n", m, t[1], t[NR], NR }'
sort -g -k2 "$work/runs" | awk '{ k[NR] = $2 } END { m = k[int((NR + 1) / 2)]
    printf "peak resident memory: median %.1f MiB (%.1f-%.1f MiB)\n", m / 1024, k[1] / 1024, k[NR] / 1024 }'
