#!/usr/bin/env bash
# Radio link benchmark: reads and writes a simulated radio paced like a real 9600 baud 8N2
# line with a 2 ms turnaround, and compares each wall time with the wire's lower bound for
# the frames that were actually exchanged:
#   bytes on the wire x 11 / 9600 s  +  one turnaround per reply
#   + the protocol's fixed pauses (50 ms after opening the port, 10 ms before each write).
# The plain write and the default write (backup before, verify after) are reported each
# against its own bound. Also reports the client's CPU time, and its own time per frame: from
# a reply's last byte to the next request's first, as the simulator sees it (so its wake-up
# is included), less the protocol's 10 ms pause before a write. Targets: wall time within
# 2 % of the bound, client time per frame at most 0.1 ms. Each run prints its figures; the
# medians over the runs (of the wall/bound ratio, and of every frame's client time) follow.
#
#   bench/radio-link.sh            uses the release build in build/ (made by ./mq build)
#   BUILD_DIR=/path bench/radio-link.sh
#   RUNS=N bench/radio-link.sh     another number of runs of each command (default 3)
#   REALTIME=1 bench/radio-link.sh simulator and client at a real-time priority (chrt -f,
#                                  where allowed): on a busy machine the time each of them
#                                  waits for a processor after a byte arrives otherwise
#                                  dwarfs the figures of both
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
if [ -z "${BUILD_DIR:-}" ]; then
    "$here/mq" build >/dev/null
fi
cli="$build/bin/mqcps-cli"
sim="$build/bin/mqradio-sim"
baud=9600
turnaround=2
runs="${RUNS:-3}"
rt=()
if [ "${REALTIME:-0}" = 1 ]; then
    chrt -f 10 true 2>/dev/null && rt=(chrt -f 10) || echo "no real-time priority here" >&2
fi

work="$(mktemp -d)"
export XDG_DATA_HOME="$work/user-data"  # the backups of the runs stay with them
simpid=""
cleanup() {
    [ -n "$simpid" ] && kill "$simpid" 2>/dev/null && wait "$simpid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$cli" init-home "$work/home" >/dev/null
"$cli" --home "$work/home" new --type MQ-370 --range 400-470 -o "$work/a.dat" >/dev/null

# median FILE: the median of the numbers in FILE, one a line.
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print NR ? v[int((NR + 1) / 2)] : 0 }'; }

# run NAME OPENS CLI-ARGS...: one command against a fresh simulator (OPENS: how many times
# it opens the port); prints the figures of the run and keeps them for the medians.
run() {
    local name="$1"; shift
    local opens="$1"; shift
    "${rt[@]}" "$sim" --link "$work/radio0" --image "$work/a.dat" --line-rate "$baud" \
        --turnaround "$turnaround" --log --client-time >/dev/null 2>"$work/$name.frames" &
    simpid=$!
    for _ in $(seq 50); do [ -e "$work/radio0" ] && break; sleep 0.05; done
    local TIMEFORMAT='%R %U %S'
    { time "${rt[@]}" "$cli" --home "$work/home" "$@" >/dev/null 2>"$work/$name.err"; } 2>"$work/$name.time" || {
        echo "$name failed:" >&2; cat "$work/$name.err" >&2; exit 1; }
    kill "$simpid"; wait "$simpid" 2>/dev/null || true; simpid=""
    awk -v name="$name" -v baud="$baud" -v turn="$turnaround" -v opens="$opens" \
        -v t="$(cat "$work/$name.time")" -v gaps="$work/$name.gaps" -v ratios="$work/$name.ratios" '
        # The bytes of a frame are its two-digit hex fields; a request'"'"'s description follows.
        /^[<>]/ { for (i = 2; i <= NF && $i ~ /^[0-9A-F][0-9A-F]$/; ++i) bytes++ }
        /^</    { replies++ }
        /^> 02 45 61/ { writes++ }
        /^\+/  { gap = $2; next }
        /^>/    { if (gap != "") { g = gap - ($0 ~ /^> 02 45 61/ ? 10 : 0); sum += g; n++
                                   print g >> gaps }
                  gap = "" }
        END {
            split(t, f, " ")
            bound = bytes * 11 / baud + replies * turn / 1000 + opens * 0.050 + writes * 0.010
            wall = f[1]; cpu = f[2] + f[3]
            print wall / bound >> ratios
            printf "%-10s frames %4d  bytes %5d  bound %6.3f s  wall %6.3f s (x %5.3f)  client CPU %5.3f s  client per frame %6.3f ms\n",
                   name, replies, bytes, bound, wall, wall / bound, cpu, n ? sum / n : 0
        }' "$work/$name.frames"
}

for ((round = 1; round <= runs; ++round)); do
    run read 1 read --port "$work/radio0" -o "$work/b.dat"
    run write 1 write "$work/b.dat" --port "$work/radio0" --no-backup --no-verify
    # The default write: the radio's memory backed up first (its own connection), then the
    # write and the read-back of every written range.
    run safe-write 2 write "$work/b.dat" --port "$work/radio0"
done
echo "medians of $runs runs:"
for name in read write safe-write; do
    printf '%-10s wall x %5.3f of the bound  client per frame %6.3f ms\n' "$name" \
        "$(median "$work/$name.ratios")" "$(median "$work/$name.gaps")"
done
