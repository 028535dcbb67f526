#!/usr/bin/env bash
# Installs what is missing, builds, and starts Morla99 (or the program named as the argument, e.g. Tibo99).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="${1:-Morla99}"
case "$program" in Morla99|Tibo99) ;; *) echo "Unbekanntes Programm: $program (Morla99 oder Tibo99)" >&2; exit 2;; esac
"$root/scripts/install-deps.sh"
# Only what it starts: the program, its sound module and its sounds and pictures (no tests).
"$root/scripts/build.sh" "$program" morla_sound program_assets
# Settings files, comment texts and name slots live in the working folder.
workdir="${MORLA_WORKDIR:-$HOME/.local/share/morla99}"
mkdir -p "$workdir"
cd "$workdir"
exec "${BUILD_DIR:-$root/build}/programs/$program"
