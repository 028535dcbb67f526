#!/usr/bin/env bash
# Builds the programs and every test with AddressSanitizer and UndefinedBehaviorSanitizer into a
# build folder of its own (build-sanitize/) and runs the whole test suite headless. Any report
# of either sanitizer, a leak included, fails the test that shows it, and so the run.
#
#   scripts/sanitize.sh [ctest arguments, e.g. -R test_common_rules]
#
# BUILD_JOBS and TEST_JOBS set the parallel jobs (3 each unless set); SANITIZE_BUILD_DIR the folder.
# Far slower than the plain suite, so it is not part of CI's run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
"$root/scripts/install-deps.sh"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORLA_SANITIZE=ON
fi
cmake --build "$build" -j "${BUILD_JOBS:-3}"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# A test function may take as long as its test program (Qt's own watchdog stops it after 5 minutes).
export QTEST_FUNCTION_TIMEOUT=1500000
cd "$build"
ctest --output-on-failure -j "${TEST_JOBS:-3}" --timeout 1500 "$@"
