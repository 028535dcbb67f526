#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info): the targets named as arguments,
# or everything (programs, tests, benchmarks) without arguments. BUILD_JOBS limits the parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# The tests read precompiled headers: ccache takes them with these allowances.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros"
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build" -j "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
