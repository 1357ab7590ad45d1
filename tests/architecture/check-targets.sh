#!/usr/bin/env bash
# The target graph drawn in docs/ARCHITECTURE.md must be the one CMake builds. Configures the
# project in a scratch folder, asks CMake for its graph and compares the links between the
# project's own targets with the list in the document's "targets" block.
set -euo pipefail
src="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cmake -S "$src" -B "$scratch/build" -G Ninja -DMQ_BUILD_TESTS=OFF \
      --graphviz="$scratch/graph.dot" >/dev/null
# Lines look like:  "node5" -> "node6"  // mq_link -> mq_base
sed -n -E 's#.*// ((mq|mk)[-_a-z]+) -> ((mq|mk)[-_a-z]+)$#\1 -> \3#p' "$scratch/graph.dot" \
    | awk '$1 != $3' | sort -u > "$scratch/built"
sed -n '/^```targets$/,/^```$/p' "$src/docs/ARCHITECTURE.md" | grep -- '->' \
    | sed -E 's/^ +//; s/ +$//' | sort -u > "$scratch/drawn"

if ! diff -u "$scratch/drawn" "$scratch/built"; then
    echo "docs/ARCHITECTURE.md (-) differs from the CMake target graph (+)" >&2
    exit 1
fi
