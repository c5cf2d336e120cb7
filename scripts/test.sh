#!/usr/bin/env bash
# Runs every test: the full build with unit, processor and plug-in integration
# tests; the tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
# then a bounded fuzzing run of every text reader.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh tests

# The editor tests open the plug-in's window through the real VST3: they get
# a virtual display of their own, gone when the tests end.
display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 2400x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=$display

passed=0
failed=0
run_ctest() {
    local folder=$1 log
    shift
    log=$(mktemp)
    local status=0
    ctest --test-dir "$folder" --output-on-failure -j2 "$@" 2>&1 | tee "$log" || status=$?
    local total fails
    total=$(grep -oE 'tests failed out of [0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
    fails=$(grep -oE '[0-9]+ tests failed out of' "$log" | grep -oE '^[0-9]+' || echo 0)
    [[ $status -ne 0 && $fails -eq 0 ]] && fails=1
    passed=$((passed + total - fails))
    failed=$((failed + fails))
    rm -f "$log"
}

phase() { echo "== $1 (at ${SECONDS}s)"; }

phase "Build"
bash scripts/configure.sh build
cmake --build build

# The sanitized builds take the panel art the plain build drew and the
# framework it compiled (the framework is never instrumented), and are
# optimised lightly: they compile in half the time, and the sanitizers see
# everything just as well.
sanitized=(-DKIT_PREBUILT_PANEL_ART="$PWD/build/panel-art" -DKIT_PREBUILT_JUCE="$PWD/build/juce" -DKIT_BUILD_PLUGIN=OFF -DKIT_BUILD_BENCHMARKS=OFF
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG")
bash scripts/configure.sh build-asan -DKIT_SANITIZE=address,undefined "${sanitized[@]}"
bash scripts/configure.sh build-tsan -DKIT_SANITIZE=thread "${sanitized[@]}"

# Each sanitized build compiles at the lowest priority while the tests before
# it run: the tests keep the processor whenever they want it, and the build
# takes what they leave idle (they wait on windows, files and each other much
# of the time). Its output is shown when it is waited for.
logs=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$logs"' EXIT
build_behind() {
    local name=$1
    shift
    nice -n 19 cmake --build "$@" >"$logs/$name" 2>&1 &
    eval "${name}_pid=$!"
}
wait_for_build() {
    local name=$1 pid_var="${1}_pid" status=0
    wait "${!pid_var}" || status=$?
    cat "$logs/$name"
    return "$status"
}

build_behind asan build-asan --target kit-model-tests kit-documents-tests kit-files-tests kit-engine-tests kit-threading-tests \
    kit-editor-tests ZantorikKit_VST3 ZantorikKit_LV2
phase "Tests"
run_ctest build

phase "Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
wait_for_build asan
build_behind tsan build-tsan --target kit-threading-tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The factory library's survey renders every voice for its sound, not for
# memory safety; the plain run above covers it.
run_ctest build-asan -E '^kit-library-tests|^FactoryVoices'

# The editor's window opened, resized and closed through the sanitized VST3
# and as the sanitized LV2's UI, a pattern dragged out of it, and the LV2's
# renders, state and wrapper against the VST3, leaks checked when the host exits: the plain build's host
# loads the sanitized bundles, with the sanitizers' runtimes loaded ahead of it.
# LeakSanitizer's scan of dynamically allocated thread-local blocks crashes
# (GCC 12) on the one-byte block the framework's VST3 wrapper keeps, or not,
# depending on how the host's memory happens to be laid out; thread-local
# storage is therefore left unscanned, which can only add reports, and the
# two it adds, the dynamic loader's own, are suppressed by name.
phase "The editor and the LV2 through the sanitized plug-ins, with the fuzzing"
# The fuzzers build and run beside these tests, which mostly wait on their
# windows: the fuzzing budget is wall-clock time, spent just the same.
env -u ASAN_OPTIONS -u UBSAN_OPTIONS bash scripts/fuzz.sh "${KIT_FUZZ_SECONDS:-60}" >"$logs/fuzz" 2>&1 &
fuzz_pid=$!
log=$(mktemp)
status=0
env LSAN_OPTIONS="use_tls=0:suppressions=$PWD/scripts/lsan-host.supp" ASAN_OPTIONS="$ASAN_OPTIONS" \
    HOME="$PWD/build/test-home" XDG_DOCUMENTS_DIR="$PWD/build/test-home/Documents" \
    XDG_DATA_HOME="$PWD/build/test-home/.local/share" XDG_CONFIG_HOME="$PWD/build/test-home/.config" \
    KIT_VST3_BUNDLE="$PWD/build-asan/source/ZantorikKit_artefacts/RelWithDebInfo/VST3/ZANTORIK-KIT.vst3" \
    KIT_LV2_BUNDLE="$PWD/build-asan/source/ZantorikKit_artefacts/RelWithDebInfo/LV2/ZANTORIK-KIT.lv2" \
    LD_PRELOAD="$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libubsan.so)" \
    build/tests/integration/kit-integration-tests --gtest_filter='EditorThroughPlugin.*:Lv2ThroughPlugin.*:MidiDragThroughPlugin.*' 2>&1 | tee "$log" || status=$?
ok=$(grep -c '^\[       OK \]' "$log" || true)
bad=$(grep -cE '^\[  FAILED  \] .*\([0-9]+ ms\)' "$log" || true)
[[ $status -ne 0 && $bad -eq 0 ]] && bad=1
passed=$((passed + ok))
failed=$((failed + bad))
rm -f "$log"
unset ASAN_OPTIONS UBSAN_OPTIONS

phase "Thread hand-over tests under ThreadSanitizer"
wait_for_build tsan
# Only the threading suite is built there.
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 run_ctest build-tsan -L kit-threading-tests

phase "Fuzzing"
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat "$logs/fuzz"
if [[ $fuzz_status -ne 0 ]]; then
    failed=$((failed + 1))
else
    passed=$((passed + 1))
fi

echo "== Done (at ${SECONDS}s)"
echo "tests: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
