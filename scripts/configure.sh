#!/usr/bin/env bash
# Configures a build folder: configure.sh <folder> [extra cmake arguments...]
set -euo pipefail
folder=$1
shift
launcher=()
if command -v ccache >/dev/null; then
    # The cache sees paths relative to the checkout, so another checkout of
    # the same sources (a worktree, a fresh clone) reuses what this one compiled;
    # files that take the precompiled framework headers are cached too.
    ccache_run="env;CCACHE_BASEDIR=$PWD;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache"
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=$ccache_run" "-DCMAKE_C_COMPILER_LAUNCHER=$ccache_run")
fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
