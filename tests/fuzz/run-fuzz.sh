#!/usr/bin/env bash
# Fuzzes the codeplug file reader for a while:  tests/fuzz/run-fuzz.sh [SECONDS] [BUILD_DIR]
# Builds with clang and libFuzzer in its own folder, seeds the corpus with the default
# codeplug files, and fails when the fuzzer finds a crash.
set -euo pipefail
seconds="${1:-60}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${2:-$here/build-fuzz}"
if ! command -v clang++ >/dev/null; then
    echo "run-fuzz: clang++ is not installed (./mq test installs it)" >&2
    exit 2
fi
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DMQ_FUZZ=ON -DMQ_WERROR=ON -DMQ_BUILD_GUI=OFF -DMQ_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target codeplug_fuzz mq_program_dir >"$build/build.log" || { tail -n 30 "$build/build.log" >&2; exit 3; }
corpus="$build/corpus"
mkdir -p "$corpus" "$build/findings"
cp -n "$build"/home/*DefaultSet.dat "$corpus"/ 2>/dev/null || true
export MQCPS_HOME="$build/home"
"$build/bin/codeplug_fuzz" -max_total_time="$seconds" -timeout=5 -max_len=4096 \
    -artifact_prefix="$build/findings/" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
