#!/usr/bin/env bash
# The floors check (tests/check_floors.sh) on a copy of the tree: the tree as it is passes, and
# each wrong include planted into the copy makes the check fail and name the planted file.
#   tests/check_floors_catches.sh [source root]
set -uo pipefail
root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for wing in common quiz results start_screen practice primary_edition programs; do
    cp -r "$root/$wing" "$tmp/"
done
out="$(bash "$root/tests/check_floors.sh" "$tmp" 2>&1)" || fail "the tree as it is does not pass: $out"

# One wrong include per row: the file planted, and its include line.
plants=(
    'common/rules/planted.cpp|#include "quiz/rules/quiz_engine.h"'
    'quiz/rules/planted.cpp|#include "results/store/result_database.h"'
    'quiz/rules/planted.cpp|#include <results/store/result_database.h>'
    'quiz/screens/planted.cpp|#include "results/screens/auswert.h"'
    'results/rules/planted.cpp|#include "quiz/rules/quiz_engine.h"'
    'results/store/planted.cpp|#include "quiz/rules/quiz_engine.h"'
    'results/store/planted.cpp|#include "results/rules/entry_step.h"'
    'results/store/planted.cpp|#include "common/screens/screen.h"'
    'results/rules/planted.h|#include "results/screens/list_view.h"'
    'quiz/rules/planted.cpp|#include "common/screens/screen.h"'
    'start_screen/rules/planted.cpp|  #  include "results/screens/list_view.h"'
    'programs/editions/planted.cpp|#include "common/screens/screen_registry.h"'
    'programs/editions/sizes.h|#include "quiz/screens/quiz_screen.h"'
    'results/store/planted.cpp|#include "../screens/auswert.h"'
    'quiz/rules/planted.h|#include <../../common/rules/game_state.h>'
)
for plant in "${plants[@]}"; do
    file="${plant%%|*}"
    printf '%s\n' "${plant#*|}" > "$tmp/$file"
    if out="$(bash "$root/tests/check_floors.sh" "$tmp" 2>&1)"; then
        fail "$file with ${plant#*|} passes"
    elif ! grep -qF "$file includes" <<<"$out"; then
        fail "$file with ${plant#*|} fails without naming it: $out"
    fi
    rm "$tmp/$file"
done

if [ "$failures" -eq 0 ]; then echo "floors check: each of ${#plants[@]} wrong includes is caught"; fi
exit "$failures"
