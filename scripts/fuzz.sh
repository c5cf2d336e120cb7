#!/usr/bin/env bash
# Builds every fuzz target in tests/fuzz and runs each for its share of a
# time budget; exits non-zero when a target does not build or finds a crash,
# a leak or undefined behaviour.
#
#   scripts/fuzz.sh [total seconds, default 60]
#
# The seconds are the budget of the whole run, building included.
#
# A fuzz target is a file tests/fuzz/<Name>Fuzz.cpp defining
# LLVMFuzzerTestOneInput. It is compiled with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer directly against the kit model and document
# sources, and takes its seeds from tests/fuzz/corpus/<name>/, the name in
# lower case with hyphens between words (SessionFuzz.cpp uses corpus/session/,
# VoiceFileFuzz.cpp uses corpus/voice-file/). Adding a target is adding
# those two things. Inputs found while fuzzing go to build-fuzz/, never into
# the repository; a crashing input is kept as build-fuzz/artifacts/<name>-crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."

total_seconds=${1:-60}
build=build-fuzz

as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
install_packages() {
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "$@" >/dev/null
}

if ! command -v clang++ >/dev/null; then
    echo "Installing clang and its fuzzing runtime"
    install_packages clang libclang-rt-14-dev
fi
# The fuzzing runtime comes in a package of its own, versioned with clang.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput (const unsigned char*, unsigned long) { return 0; }' > "$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    version=$(clang++ -dumpversion | cut -d. -f1)
    echo "Installing libclang-rt-$version-dev"
    install_packages "libclang-rt-$version-dev"
fi

targets=(tests/fuzz/*Fuzz.cpp)
if [[ ! -e ${targets[0]} ]]; then
    echo "no fuzz targets in tests/fuzz"
    exit 0
fi

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fno-sanitize-recover=undefined -Isource/model -Isource/documents)
mkdir -p "$build/obj" "$build/artifacts"

# The model and document sources are compiled once, instrumented, for every
# target: two at a time, and through ccache when it is there, so that the
# compile leaves the fuzzing its share of the time budget.
compiler=(clang++)
command -v ccache >/dev/null && compiler=(ccache clang++)
sources=(source/model/*.cpp source/documents/*.cpp)
objects=()
for source in "${sources[@]}"; do
    objects+=("$build/obj/$(basename "$(dirname "$source")")-$(basename "${source%.cpp}").o")
done
export CCACHE_BASEDIR="$PWD"
for i in "${!sources[@]}"; do
    printf '%s\0%s\0' "${objects[$i]}" "${sources[$i]}"
done | xargs -0 -n 2 -P 2 "${compiler[@]}" "${flags[@]}" -fsanitize=fuzzer-no-link,address,undefined -c -o

status=0
names=()
binaries=()
for target in "${targets[@]}"; do
    stem=$(basename "${target%Fuzz.cpp}")
    binary="$build/$stem-fuzz"
    if ! "${compiler[@]}" "${flags[@]}" -fsanitize=fuzzer,address,undefined "$target" "${objects[@]}" -o "$binary"; then
        echo "fuzz target $target does not build"
        status=1
        continue
    fi
    names+=("$(echo "$stem" | sed -E 's/([a-z0-9])([A-Z])/\1-\2/g' | tr '[:upper:]' '[:lower:]')")
    binaries+=("$binary")
done
((${#binaries[@]} == 0)) && exit $status

# The budget covers the whole run: what the builds took is taken off before
# the rest is shared out, with a floor of two seconds for each target.
seconds_each=$(((total_seconds - SECONDS) / ${#binaries[@]}))
((seconds_each < 2)) && seconds_each=2

for i in "${!binaries[@]}"; do
    name=${names[$i]}
    echo "== Fuzzing $name for ${seconds_each}s"
    work="$build/corpus/$name"
    mkdir -p "$work"
    seeds=()
    [[ -d tests/fuzz/corpus/$name ]] && seeds=("tests/fuzz/corpus/$name")
    if ! "${binaries[$i]}" -max_total_time="$seconds_each" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$work" "${seeds[@]}"; then
        echo "fuzz target $name failed"
        status=1
    fi
done
exit $status
