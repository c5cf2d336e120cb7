#!/usr/bin/env bash
# Plays every factory voice through the current build and draws the library
# picture into docs/library.png: one small panel per voice (level over time
# above its spectrum), grouped by category. It prints each voice's measured
# level, pitch and closest neighbour on the way. No display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/configure.sh build
cmake --build build --target kit-library-picture
mkdir -p docs
build/tools/kit-library-picture assets/factory docs/library.png
