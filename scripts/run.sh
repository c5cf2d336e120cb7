#!/usr/bin/env bash
# Builds the instrument, installs the VST3, the LV2 and the factory voices,
# kits and grooves for this user and plays it: the standalone app when there
# is a display, otherwise a groove rendered through the installed plug-in to
# a WAV file.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/configure.sh build
echo "Building ZANTORIK-KIT (the first build takes a few minutes)..."
cmake --build build --target ZantorikKit_VST3 ZantorikKit_LV2 ZantorikKit_Standalone kit-render

bundle=build/source/ZantorikKit_artefacts/Release/VST3/ZANTORIK-KIT.vst3
vst3_dir="$HOME/.vst3"
mkdir -p "$vst3_dir"
rm -rf "$vst3_dir/ZANTORIK-KIT.vst3"
cp -R "$bundle" "$vst3_dir/"
echo "Installed $vst3_dir/ZANTORIK-KIT.vst3"
lv2_dir="$HOME/.lv2"
mkdir -p "$lv2_dir"
rm -rf "$lv2_dir/ZANTORIK-KIT.lv2"
cp -R build/source/ZantorikKit_artefacts/Release/LV2/ZANTORIK-KIT.lv2 "$lv2_dir/"
echo "Installed $lv2_dir/ZANTORIK-KIT.lv2"
bash scripts/install-factory.sh

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Opening the standalone app..."
    exec build/source/ZantorikKit_artefacts/Release/Standalone/ZANTORIK-KIT
fi

mkdir -p out
demo="$PWD/out/zantorik-kit-demo.wav"
# Eight bars of the "Acid Line" groove at its own 130 BPM and swing, played
# by the host transport through its chain, plus a moment for the last hits
# to ring out.
groove="assets/factory/Grooves/Acid Line.zantgroove"
echo "No display: rendering the Acid Line groove through the installed plug-in..."
build/tools/kit-render render "$vst3_dir/ZANTORIK-KIT.vst3" --out "$demo" --groove "$groove" \
    --play --seconds 15.5 > out/render.log
grep -E '^(wrote|length|peak)' out/render.log
