#!/usr/bin/env bash
# View memory benchmark: the peak resident memory of a driver that composes a
# mosaic as Tesselon does and shows it on the real mosaic page, moving the
# view over it (fit, actual size in the middle and at the corners, largest
# zoom, two zooms between), against the mosaic buffer (width x height x 4):
#   full     the mosaic in full-size textures with their mipmaps, as the
#            view held every image before it had a texture budget;
#   reduced  the view's default budget: a reduced level, and full-resolution
#            pieces only where the view is zoomed in.
# At the largest options (200 columns, 140 x 140 tiles) and, for how the
# memory grows with the mosaic, at 100, 150 and 200 columns of 140.
# Figures: median and minimum of REPEAT rounds (default 3).
#
# Usage: bench/viewmemory/run.sh PHOTO_DIR [BUILD_DIR]
#   PHOTO_DIR: pictures for the tiles; the background is the first picture
#   scaled to 4000 x 3000 (a 4:3 mosaic: 28000 x 21000 at the largest
#   options). BUILD_DIR: default build-bench (configured in Release).
#   Needs xvfb-run and ImageMagick's convert; about 8 GiB of memory for the
#   full-size textures of the largest mosaic.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
photos=${1:?usage: run.sh PHOTO_DIR [BUILD_DIR]}
build_dir=${2:-$source_dir/build-bench}
repeat=${REPEAT:-3}
sizes=${SIZES:-100 150 200}

if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir" --target benchviewmemory >/dev/null
bench=$build_dir/bin/benchviewmemory

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
first=$(find "$photos" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.png' \) | sort | head -n 1)
[ -n "$first" ] || { echo "no pictures in $photos" >&2; exit 1; }
convert "$first" -resize '4000x3000!' "$work/background.jpg"

stats() { # median and minimum of the arguments
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.3f %.3f", m, v[1] }'
}

run() { # MODE COLUMNS: one line of the driver
    HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
        xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
        "$bench" "$1" "$work/background.jpg" "$photos" "$2" 140 2>/dev/null | tail -n 1
}

echo "ratios to the mosaic buffer, median and minimum of $repeat rounds"
printf '%-8s %-7s %-13s %-13s %-13s %-13s %-13s %-13s %-13s\n' mode columns mosaic composed \
    compose-peak fit after-walk peak show-seconds
for columns in $sizes; do
    for mode in full reduced; do
        declare -a composed=() composePeak=() fit=() walk=() peak=() show=()
        dims=
        for round in $(seq 1 "$repeat"); do
            read -r _ w h bytes start comp cpeak fitrss walkrss showpeak allpeak tex frames secs shows \
                <<<"$(run "$mode" "$columns")"
            dims="${w}x${h}"
            composed+=("$(awk "BEGIN { print $comp / $bytes }")")
            composePeak+=("$(awk "BEGIN { print $cpeak / $bytes }")")
            fit+=("$(awk "BEGIN { print $fitrss / $bytes }")")
            walk+=("$(awk "BEGIN { print $walkrss / $bytes }")")
            peak+=("$(awk "BEGIN { print $allpeak / $bytes }")")
            show+=("$shows")
        done
        printf '%-8s %-7s %-13s %-13s %-13s %-13s %-13s %-13s %-13s\n' "$mode" "$columns" "$dims" \
            "$(stats "${composed[@]}")" "$(stats "${composePeak[@]}")" "$(stats "${fit[@]}")" \
            "$(stats "${walk[@]}")" "$(stats "${peak[@]}")" "$(stats "${show[@]}")"
    done
done
