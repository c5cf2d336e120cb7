#!/usr/bin/env bash
# Measures what the open panel costs: the standalone app under a virtual
# display, its window at the largest size, first idle for ten seconds, then
# for ten seconds while the "Tight Techno" groove plays. Prints the app's CPU
# time over each span as a share of one core, and the share of its message
# thread alone (the panel's painting and the timer run there; the audio
# thread renders the groove).
#
# The groove is loaded as a person would: the kit display opens the kit
# browser, the right arrow picks its GROOVES tab, where the scratch library
# holds only this groove, and the down arrow and Return load it. Host sync
# is switched off (the app has no host transport) and PLAY starts it.
#
# No sound card is needed: the app plays into a silent ALSA device that
# writes its samples to a pipe, and a reader takes them at the device's own
# byte rate, so the audio thread, and the sequencer, run in real time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh tests
bash scripts/configure.sh build
cmake --build build --target ZantorikKit_Standalone >/dev/null

app=build/source/ZantorikKit_artefacts/Release/Standalone/ZANTORIK-KIT
groove="assets/factory/Grooves/Tight Techno.zantgroove"
scratch=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT

# A scratch home, so the app's settings and library never touch yours.
mkdir -p "$scratch/Documents/ZANTORIK-KIT/Grooves"
cp "$groove" "$scratch/Documents/ZANTORIK-KIT/Grooves/"
mkfifo "$scratch/audio.fifo"
cat >"$scratch/.asoundrc" <<EOF
pcm.paced {
    type file
    slave.pcm "null"
    file "$scratch/audio.fifo"
    format "wav"
    hint {
        show on
        description "Silent output taken in real time"
    }
}
EOF
# Takes the device's WAV stream a tenth of a second at a time, each when
# it is due at the stream's byte rate.
pace() {
    local rate chunk start taken=0 ahead
    rate=$(dd bs=44 count=1 iflag=fullblock status=none | od -An -tu4 -j28 -N4 | tr -d ' ')
    chunk=$((rate / 10))
    start=${EPOCHREALTIME/./}
    while dd bs="$chunk" count=1 iflag=fullblock status=none of=/dev/null; do
        taken=$((taken + chunk))
        ahead=$((start + taken * 1000000 / rate - ${EPOCHREALTIME/./}))
        if ((ahead > 0)); then
            sleep "$(printf '%d.%06d' $((ahead / 1000000)) $((ahead % 1000000)))"
        fi
    done
}
pace <"$scratch/audio.fifo" &
pids+=($!)

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 2400x1400x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
sleep 1
HOME=$scratch XDG_DOCUMENTS_DIR=$scratch/Documents "$app" >/dev/null 2>&1 &
app_pid=$!
pids+=("$app_pid")
sleep 4
window=$(xdotool search --sync --pid "$app_pid" --name ZANTORIK-KIT | head -1)
xdotool windowsize "$window" 2300 1330
sleep 2
# All of it on the screen, where the pointer can reach it.
xdotool windowmove "$window" 0 0
sleep 2

# The panel fills the window below its title bar, inside an equal border,
# at reference scale: the largest size is the panel's own.
eval "$(xdotool getwindowgeometry --shell "$window")"
border=$(((WIDTH - 2276) / 2))
top=$((HEIGHT - 1280 - border))
click() { xdotool mousemove --window "$window" $((border + $1)) $((top + $2)) click 1; sleep 0.6; }
key() { xdotool windowfocus "$window" key "$1"; sleep 0.6; }
# Whether the lamp at a panel point is lit: red well above green.
lit() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "1x1+$((X + border + $1))+$((Y + top + $2))" "$scratch/pixel.txt"
    grep -oE '\([0-9]+,[0-9]+,[0-9]+' "$scratch/pixel.txt" | tr -d '(' | awk -F, '{ exit !($1 > 200 && $1 - $3 > 50) }'
}

ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
panel_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/task/$app_pid/stat"; }
hz=$(getconf CLK_TCK)
measure() {
    local start panel_start
    start=$(ticks)
    panel_start=$(panel_ticks)
    sleep 10
    awk -v t=$(($(ticks) - start)) -v p=$(($(panel_ticks) - panel_start)) -v hz="$hz" -v what="$1" \
        'BEGIN { printf "%s: %.1f %% of one core over 10 s (message thread %.1f %%)\n", what, 100 * t / hz / 10, 100 * p / hz / 10 }'
}

measure "idle panel at its largest size"

click 2004 1175   # the kit display: the kit browser
key Right         # its GROOVES tab
key Down          # the groove
key Return        # loaded
if lit 543 1222; then
    click 496 1222   # host sync off
fi
click 461 1161    # PLAY
sleep 2
if ! lit 461 1187; then
    echo "the groove did not start: the PLAY lamp is dark" >&2
    exit 1
fi
measure "playing Tight Techno at its largest size"
