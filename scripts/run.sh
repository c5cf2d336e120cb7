#!/usr/bin/env bash
# Builds the instrument, installs the VST3 and the factory voices and kits for
# this user and plays it: the standalone app when there is a display,
# otherwise a demo session rendered through the installed plug-in to a WAV
# file.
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
bash scripts/install-factory.sh

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Opening the standalone app..."
    exec build/source/ZantorikKit_artefacts/Release/Standalone/ZANTORIK-KIT
fi

mkdir -p out
demo="$PWD/out/zantorik-kit-demo.wav"
# Eight bars of the "Tight Techno" demo session at 128 BPM, played by the
# host transport, plus a second for the last hits to ring out.
session="assets/factory/Sessions/Tight Techno.session"
echo "No display: rendering the Tight Techno demo through the installed plug-in..."
build/tools/kit-render render "$vst3_dir/ZANTORIK-KIT.vst3" --out "$demo" --session "$session" \
    --play --tempo 128 --seconds 16 > out/render.log
grep -E '^(wrote|length|peak)' out/render.log
