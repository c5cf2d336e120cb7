#!/usr/bin/env bash
# Paints the panel as the current build draws it into docs/panel.png: the
# "Tight Techno" groove playing for a moment, at the default window
# size. No display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh tests
bash scripts/configure.sh build
cmake --build build --target kit-panel-shot
mkdir -p docs
build/tools/kit-panel-shot docs/panel.png --width "${1:-1320}" \
    --groove "assets/factory/Grooves/Tight Techno.zantgroove"
