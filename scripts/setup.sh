#!/usr/bin/env bash
# Installs what building and playing the instrument needs on a Debian
# machine; `setup.sh tests` adds what the tests need (the sanitizers' and
# fuzzer's compiler, a virtual display, the LV2 tools). Safe to run again: it
# only calls apt when something is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache
    juce-modules-source
    libgtest-dev libgmock-dev libbenchmark-dev
    libpng-dev libjpeg-dev zlib1g-dev
    libasound2-dev libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev
    libfreetype-dev libfontconfig1-dev libgl-dev
    locales
    fonts-roboto-unhinted fonts-dejavu-core
)
if [[ ${1:-} == tests ]]; then
    packages+=(
        clang libclang-rt-14-dev
        xvfb xauth xdotool imagemagick
        lilv-utils lv2-dev sordi
    )
fi

# apt refuses at once while another program holds the package manager (a
# desktop's automatic updates often do): wait for it instead, and say so.
apt_waiting() {
    local log status said=0
    log=$(mktemp)
    for ((tries = 0; tries < 720; ++tries)); do
        status=0
        "$@" >"$log" 2>&1 || status=$?
        if ((status == 0)) || ! grep -qE 'Could not get lock|Unable to (acquire|lock)' "$log"; then
            cat "$log"
            rm -f "$log"
            return "$status"
        fi
        if ((!said)); then
            echo "Waiting for another program to finish with the package manager (up to an hour)..."
            said=1
        fi
        sleep 5
    done
    cat "$log"
    rm -f "$log"
    return 1
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    apt_waiting "${sudo_cmd[@]}" apt-get update -qq
    apt_waiting env DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The locale tests write and read numbers under a comma-decimal locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi
