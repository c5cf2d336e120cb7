#!/usr/bin/env bash
# Counts the instructions the processor spends per output sample in each
# scene of kit-scenes, under callgrind. Timings on a shared machine wander by
# a fifth; these counts repeat exactly, so a change of a percent shows.
# Needs valgrind (sudo apt-get install valgrind).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind > /dev/null; then
    echo "count-instructions: needs valgrind (sudo apt-get install valgrind)" >&2
    exit 1
fi

bash scripts/configure.sh build
cmake --build build --target kit-scenes

profile=$(mktemp)
trap 'rm -f "$profile"' EXIT
for scene in $(build/tools/kit-scenes list); do
    samples=$(valgrind --tool=callgrind --toggle-collect='KitProcessor::processBlock*' --callgrind-out-file="$profile" \
                  build/tools/kit-scenes render "$scene" 2> /dev/null)
    total=$(callgrind_annotate "$profile" 2> /dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
    printf '%-12s %8d instructions per output sample\n' "$scene" $((total / samples))
done
