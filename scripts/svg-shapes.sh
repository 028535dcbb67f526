#!/usr/bin/env bash
# Shapes shared by the picture scripts; sourced, not run.

# star_points X Y R: the ten corners of a five-pointed star around X,Y with outer radius R.
star_points() {
    local x=$1 y=$2 r=$3 points="" i
    for i in 0 1 2 3 4 5 6 7 8 9; do
        points="$points $(awk -v x="$x" -v y="$y" -v r="$r" -v i="$i" 'BEGIN {
            a = (i * 36 - 90) * 3.14159265 / 180; rr = (i % 2) ? r / 2.2 : r;
            printf "%.0f,%.0f", x + rr * cos(a), y + rr * sin(a) }')"
    done
    echo "$points"
}
