#!/usr/bin/env bash
# Zoomable web page benchmark: writing the page (Deep Zoom pyramid, viewer,
# cell names) against the JPEG save of the same mosaic, in the same run, at
# growing sizes: 200 columns of 20, 60, 100 and 140-pixel tiles (the last is
# the largest mosaic, 28000 x 17500). Figures: median and minimum of REPEAT
# rounds (default 3) of each, and the ratio page / JPEG of the medians and
# of the minima (target at most 3 at the largest).
#
# Usage: bench/webpage/run.sh [PHOTO_DIR] [BUILD_DIR]
#   PHOTO_DIR: pictures for the tiles, and a 3840 x 2400 background made
#   from the first; without it, 24 pictures of smooth noise are made with
#   ImageMagick. BUILD_DIR: default build-bench (configured in Release).
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
photos=${1:-}
build_dir=${2:-$source_dir/build-bench}
repeat=${REPEAT:-3}
sizes=${SIZES:-20 60 100 140}

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir" --target benchwebpage >/dev/null
bench=$build_dir/bin/benchwebpage

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "$photos" ]; then
    photos=$work/photos
    mkdir -p "$photos"
    for i in $(seq 1 24); do
        convert -seed "$i" -size 640x480 plasma:fractal -blur 0x1 "$photos/p$i.jpg"
    done
fi
mapfile -t tiles < <(find "$photos" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' -o -iname '*.bmp' \) | sort)
[ ${#tiles[@]} -gt 0 ] || { echo "no pictures in $photos" >&2; exit 1; }
background=$work/background.png
convert "${tiles[0]}" -resize '3840x2400!' "$background"

stats() { # median and minimum of the arguments
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%.3f %.3f\n", v[int((NR + 1) / 2)], v[1] }'
}

printf '%-13s %-8s %-17s %-17s %-13s %s\n' "mosaic" "files" "JPEG s (med/min)" "page s (med/min)" "page/JPEG" "page/JPEG cpu (med)"
for size in $sizes; do
    mkdir -p "$work/out"
    "$bench" "$background" 200 "$size" "$work/out" "$repeat" "${tiles[@]}" > "$work/rounds.txt"
    read -r width height files < <(awk 'NR == 1 { print $2, $3, $8 }' "$work/rounds.txt")
    mapfile -t jpeg < <(awk '{ print $4 }' "$work/rounds.txt")
    mapfile -t page < <(awk '{ print $5 }' "$work/rounds.txt")
    mapfile -t jpegCpu < <(awk '{ print $6 }' "$work/rounds.txt")
    mapfile -t pageCpu < <(awk '{ print $7 }' "$work/rounds.txt")
    read -r jpegMed jpegMin < <(stats "${jpeg[@]}")
    read -r pageMed pageMin < <(stats "${page[@]}")
    read -r jpegCpuMed _ < <(stats "${jpegCpu[@]}")
    read -r pageCpuMed _ < <(stats "${pageCpu[@]}")
    printf '%-13s %-8s %-17s %-17s %-13s %s\n' "${width}x${height}" "$files" "$jpegMed / $jpegMin" \
        "$pageMed / $pageMin" \
        "$(awk -v a="$pageMed" -v b="$jpegMed" -v c="$pageMin" -v d="$jpegMin" 'BEGIN { printf "%.2f / %.2f", a / b, c / d }')" \
        "$(awk -v a="$pageCpuMed" -v b="$jpegCpuMed" 'BEGIN { printf "%.2f", a / b }')"
done
