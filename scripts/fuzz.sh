#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers of outside text (fuzz/fuzz_<name>.cpp) with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/, and runs them. Not part of
# the normal build or of CI.
#
#   scripts/fuzz.sh [-j N] [target] [seconds]
#
#   target    a name such as "number_text" (or "fuzz_number_text"), or "all" (the default)
#   seconds   the run time of each target (default 600)
#   -j N      how many targets run at once (default 1); each runs under nice
#
# Each target starts from its seed files in fuzz/corpus/<name>/ (only read) and keeps the inputs
# it finds in build-fuzz/corpus/<name>/, so the repository stays clean; later runs go on from
# there. A finding (crash, leak, undefined behaviour, an input slower than one second) is written
# to build-fuzz/findings/<name>/; replay it with
#   build-fuzz/fuzz_<name> build-fuzz/findings/<name>/<file>
# On a shared machine a niced run can stall for seconds: every input that seemed slow (over one
# second, or over FUZZ_TIMEOUT seconds, default 60, which stops the target) is therefore replayed
# alone at the end and counts as a finding only when it is still slower than one second; the
# others go to build-fuzz/slow-under-load/<name>/.
# The log of each run is build-fuzz/logs/<name>.log. At the end one line per target gives its
# executions, coverage (cov), features (ft), corpus size and findings; the script fails when any
# target has a finding.
#
# BUILD_JOBS limits the build's parallel jobs (3 unless set); FUZZ_ARGS adds libFuzzer options
# (e.g. FUZZ_ARGS="-max_len=65536").
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"

jobs=1
if [ "${1:-}" = "-j" ]; then
    jobs="$2"
    shift 2
fi
target="${1:-all}"
seconds="${2:-600}"
target="${target#fuzz_}"

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2; exit 1; }
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORLA_FUZZ=ON
fi

if [ "$target" = all ]; then
    names=()
    for source in "$root"/fuzz/fuzz_*.cpp; do
        name="$(basename "$source" .cpp)"
        [ "$name" = fuzz_support ] || names+=("${name#fuzz_}")
    done
    cmake --build "$build" -j "${BUILD_JOBS:-3}" --target fuzz_targets
else
    [ -f "$root/fuzz/fuzz_$target.cpp" ] || { echo "fuzz.sh: no target fuzz/fuzz_$target.cpp" >&2; exit 1; }
    names=("$target")
    cmake --build "$build" -j "${BUILD_JOBS:-3}" --target "fuzz_$target"
fi

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/logs"

run_one() {
    local name="$1"
    local corpus="$build/corpus/$name" findings="$build/findings/$name"
    mkdir -p "$corpus" "$findings"
    # shellcheck disable=SC2086
    nice -n 10 "$build/fuzz_$name" "$corpus" "$root/fuzz/corpus/$name" \
        -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-60}" -report_slow_units=1 -print_final_stats=1 \
        -artifact_prefix="$findings/" ${FUZZ_ARGS:-} >"$build/logs/$name.log" 2>&1 || true
}

# Replays the inputs that seemed slow; keeps as findings those still slower than a second.
sort_slow_inputs() {
    local name="$1" file ms
    for file in "$build/findings/$name"/slow-unit-* "$build/findings/$name"/timeout-*; do
        [ -f "$file" ] || continue
        ms="$("$build/fuzz_$name" "$file" 2>&1 | grep -oE 'Executed .* in [0-9]+ ms' | grep -oE '[0-9]+ ms$' | cut -d' ' -f1)"
        if [ -n "$ms" ] && [ "$ms" -le 1000 ]; then
            mkdir -p "$build/slow-under-load/$name"
            mv "$file" "$build/slow-under-load/$name/"
        else
            echo "$name: $(basename "$file") takes ${ms:-?} ms alone" >&2
        fi
    done
}

summary() {
    local name="$1" log="$build/logs/$1.log"
    local runs last found
    runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{print $2}')"
    last="$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' || true)"
    found="$(find "$build/findings/$name" -type f | wc -l)"
    printf '%-16s executions %-10s %-32s findings %s\n' "$name" "${runs:-?}" "${last:-?}" "$found"
    [ "$found" -eq 0 ]
}

running=0
for name in "${names[@]}"; do
    run_one "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

status=0
for name in "${names[@]}"; do
    sort_slow_inputs "$name"
    summary "$name" || status=1
done
exit "$status"
