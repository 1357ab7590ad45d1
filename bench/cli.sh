#!/usr/bin/env bash
# Command-line benchmark: the cost of one mqcps-cli call for info, check, dump and convert
# on a default codeplug, against the cost of starting a trivial process (/bin/true) on this
# machine. Each figure is the median, over several loops of 200 calls, of a loop's time per
# call: the wall time, and the processor time the calls used (user + system; the steadier
# figure on a busy machine). Target: at most 1.5 ms per call for each command. Convert also
# waits for its file to reach the disk (two fsync calls), which no processor time shows.
#
#   bench/cli.sh                   uses the release build in build/ (made by ./mq build)
#   BUILD_DIR=/path bench/cli.sh   another build
#   LOOPS=N CALLS=N bench/cli.sh   other loop counts (default 5 loops of 200 calls)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
if [ -z "${BUILD_DIR:-}" ]; then
    "$here/mq" build >/dev/null
fi
cli="$build/bin/mqcps-cli"
loops="${LOOPS:-5}"
calls="${CALLS:-200}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$cli" init-home "$work/home" >/dev/null
"$cli" --home "$work/home" new --type MQ-370 --range 400-470 -o "$work/a.dat" >/dev/null

# children_cpu FILE: the user + system seconds of every finished child of this shell, from
# the shell's own `times` written into FILE (times must run in this shell, not a subshell).
children_cpu() {
    awk 'NR == 2 { t = 0; for (i = 1; i <= 2; ++i) { split($i, p, "m"); t += p[1] * 60 + p[2] }
                   print t }' "$1"
}

# per_call COMMAND...: "WALL CPU", each the median over the loops of one call's time in ms.
per_call() {
    local walls=() cpus=() start end cpu0 cpu1 i
    for ((l = 0; l < loops; ++l)); do
        times >"$work/times0"
        start=$EPOCHREALTIME
        for ((i = 0; i < calls; ++i)); do
            "$@" >/dev/null 2>&1 || true
        done
        end=$EPOCHREALTIME
        times >"$work/times1"
        cpu0=$(children_cpu "$work/times0") cpu1=$(children_cpu "$work/times1")
        walls+=("$(awk -v s="$start" -v e="$end" -v n="$calls" 'BEGIN { printf "%.4f", (e - s) * 1000 / n }')")
        cpus+=("$(awk -v s="$cpu0" -v e="$cpu1" -v n="$calls" 'BEGIN { printf "%.4f", (e - s) * 1000 / n }')")
    done
    echo "$(printf '%s\n' "${walls[@]}" | median) $(printf '%s\n' "${cpus[@]}" | median)"
}

median() { sort -g | awk '{ f[NR] = $1 } END { print f[int((NR + 1) / 2)] }'; }

report() {  # NAME COMMAND...
    local name="$1"; shift
    local figures
    figures=$(per_call "$@")
    printf '%-10s %7.3f ms per call  (CPU %6.3f ms)\n' "$name" ${figures}
}

home=(--home "$work/home")
report /bin/true /bin/true
report info "$cli" "${home[@]}" info "$work/a.dat"
report check "$cli" "${home[@]}" check "$work/a.dat"
report dump "$cli" "${home[@]}" dump "$work/a.dat"
report convert "$cli" "${home[@]}" convert "$work/a.dat" -o "$work/b.dat"
