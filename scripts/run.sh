#!/usr/bin/env bash
# Builds the instrument, installs the VST3 for this user and plays it: the
# standalone app when there is a display, otherwise a demo rendered through
# the installed plug-in to a WAV file.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/configure.sh build
echo "Building ZANTORIK-KIT (the first build takes a few minutes)..."
cmake --build build --target ZantorikKit_VST3 ZantorikKit_Standalone kit-render

bundle=build/source/ZantorikKit_artefacts/Release/VST3/ZANTORIK-KIT.vst3
vst3_dir="$HOME/.vst3"
mkdir -p "$vst3_dir"
rm -rf "$vst3_dir/ZANTORIK-KIT.vst3"
cp -R "$bundle" "$vst3_dir/"
echo "Installed $vst3_dir/ZANTORIK-KIT.vst3"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Opening the standalone app..."
    exec build/source/ZantorikKit_artefacts/Release/Standalone/ZANTORIK-KIT
fi

mkdir -p out
demo="$PWD/out/zantorik-kit-demo.wav"
echo "No display: rendering a demo groove through the installed plug-in..."
build/tools/kit-render render "$vst3_dir/ZANTORIK-KIT.vst3" --out "$demo" --seconds 8.5 --tempo 120 --play \
    --notes "$(bash scripts/demo-groove.sh)" > out/render.log
grep -E '^(wrote|length|peak)' out/render.log
