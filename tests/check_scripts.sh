#!/usr/bin/env bash
# The start and set-up scripts as a newcomer runs them: run.sh builds only the program it starts
# (with its sound module and assets), not the tests and benchmarks; the set-up installs Qt's
# German translations; the README shows the teacher's way in. Runs run.sh on a copy with stand-ins for cmake, the set-up and the program.
set -euo pipefail
root="${1:?usage: check_scripts.sh <source folder>}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$tmp/copy/scripts" "$tmp/bin" "$tmp/build/programs" "$tmp/work"
cp "$root/run.sh" "$tmp/copy/"
cp "$root/scripts/build.sh" "$tmp/copy/scripts/"
printf '#!/bin/sh\nexit 0\n' > "$tmp/copy/scripts/install-deps.sh"
printf '#!/bin/sh\necho "$*" >> "%s/cmake.log"\n' "$tmp" > "$tmp/bin/cmake"
touch "$tmp/build/CMakeCache.txt"
for program in Morla99 Tibo99; do
    printf '#!/bin/sh\necho "%s started in $(pwd)" >> "%s/started.log"\n' "$program" "$tmp" > "$tmp/build/programs/$program"
done
chmod +x "$tmp/copy/run.sh" "$tmp/copy/scripts/"*.sh "$tmp/bin/cmake" "$tmp/build/programs/"*

for program in Morla99 Tibo99; do
    rm -f "$tmp/cmake.log" "$tmp/started.log"
    args=()
    [ "$program" = Tibo99 ] && args=(Tibo99)
    PATH="$tmp/bin:$PATH" BUILD_DIR="$tmp/build" MORLA_WORKDIR="$tmp/work" "$tmp/copy/run.sh" "${args[@]}" >/dev/null
    builds="$(grep -- '--build' "$tmp/cmake.log" || true)"
    [ "$(grep -c -- '--build' <<<"$builds")" = 1 ] || fail "run.sh $program: expected one build, got: $builds"
    wanted=" --target $program morla_sound program_assets"
    [[ "$builds" == *"$wanted" ]] || fail "run.sh $program builds \"$builds\", expected only \"...$wanted\""
    grep -q "^$program started in $tmp/work\$" "$tmp/started.log" || fail "run.sh $program did not start $program in the working folder"
done

# Without targets build.sh still builds everything (test.sh relies on it).
rm -f "$tmp/cmake.log"
PATH="$tmp/bin:$PATH" BUILD_DIR="$tmp/build" "$tmp/copy/scripts/build.sh"
grep -q -- '--target' "$tmp/cmake.log" && fail "build.sh without arguments names targets: $(cat "$tmp/cmake.log")"

grep -qx 'qt6-translations-l10n' "$root/scripts/packages.txt" || fail "scripts/packages.txt lacks Qt's translations (qt6-translations-l10n)"

# The README tells a teacher the real way in and a newcomer that a display is needed.
for phrase in '"Vorname:"' '"Familienname:"' '"Klasse:"' 'the line beside the date' 'graphical display'; do
    grep -qF -- "$phrase" "$root/README.md" || fail "README.md does not mention $phrase"
done

if [ "$failures" -eq 0 ]; then echo "scripts: all checks passed"; fi
exit "$failures"
