#!/usr/bin/env bash
# Tile shapes benchmark: the peak memory of whole tesselon-cli runs making
# the largest mosaic (200 columns, tiles 140 pixels wide) in every tile
# shape, against that mosaic's buffer, and against the square mosaic's
# peak measured in the same round.
# Figures: median and minimum of REPEAT rounds (default 3).
#
# Usage: bench/shapes/run.sh [PHOTO_DIR] [BUILD_DIR]
#   PHOTO_DIR: pictures for the tiles, and a 3840 x 2400 background made
#   from the first; without it, 24 pictures of smooth noise are made with
#   ImageMagick. BUILD_DIR: default build-bench (configured in Release).
#   CLI=path measures that tesselon-cli instead and builds nothing.
#   FORMATS (default "jpg png"): the files written.
#   Installs time, imagemagick and file with apt-get when missing.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
photos=${1:-}
build_dir=${2:-$source_dir/build-bench}
repeat=${REPEAT:-3}
formats=${FORMATS:-jpg png}
shapes=(square 4:3 3:2 16:9 3:4 2:3 9:16)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
need=()
[ -x /usr/bin/time ] || need+=(time)
command -v convert >/dev/null || need+=(imagemagick)
command -v file >/dev/null || need+=(file)
if [ ${#need[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get install -y -qq "${need[@]}" >/dev/null 2>&1 \
        || { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" apt-get install -y -qq "${need[@]}" >/dev/null; }
fi

cli=${CLI:-}
if [ -z "$cli" ]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir" --target tesselon-cli >/dev/null
    cli=$build_dir/bin/tesselon-cli
fi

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
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.3f %.3f", m, v[1] }'
}
ratio() { awk "BEGIN { printf \"%.3f\", $1 / $2 }"; }

# One run, with an empty tile cache of its own (the first generation, which
# decodes every tile): prints "peak_bytes width height".
measure() { # SHAPE FORMAT
    local cache=$work/cache out=$work/out.$2
    rm -rf "$cache"
    XDG_CACHE_HOME=$cache /usr/bin/time -v "$cli" -q -c 200 -s 140 --tile-shape "$1" -o "$out" \
        "$background" "${tiles[@]}" 2>"$work/time.txt" >/dev/null
    local peak size
    peak=$(awk -F: '/Maximum resident set size/ { print $2 * 1024 }' "$work/time.txt")
    # The size from the file's header ("28000x17430" or "28000 x 17430").
    size=$(file -b "$out" | grep -oE '[0-9]+ ?x ?[0-9]+' | tail -n 1 | tr -d ' ' | tr x ' ')
    rm -f "$out"
    echo "$peak $size"
}

echo "Pictures: ${#tiles[@]} in $photos; background 3840 x 2400; $(nproc) cores; $repeat rounds"
echo "Largest options: 200 columns, tiles 140 pixels wide; peak resident memory of whole runs"
for format in $formats; do
    declare -A peaks=() over_square=() sizes=()
    for round in $(seq "$repeat"); do
        square_peak=
        for shape in "${shapes[@]}"; do
            read -r peak width height <<<"$(measure "$shape" "$format")"
            [ "$shape" = square ] && square_peak=$peak
            peaks[$shape]+="$(ratio "$peak" "$((width * height * 4))") "
            over_square[$shape]+="$(ratio "$peak" "$square_peak") "
            sizes[$shape]="$width x $height, $((width * height * 4 / 1048576)) MiB buffer"
        done
    done
    printf '\nWriting %s (median / minimum of %s)\n' "$format" "$repeat"
    printf '  %-7s %-36s %-26s %s\n' shape mosaic 'peak / buffer (<= 1.1)' 'peak / square peak'
    for shape in "${shapes[@]}"; do
        read -r buffer_med buffer_min <<<"$(stats ${peaks[$shape]})"
        read -r square_med square_min <<<"$(stats ${over_square[$shape]})"
        printf '  %-7s %-36s %5.3f / %5.3f %12s %5.3f / %5.3f\n' "$shape" "${sizes[$shape]}" \
            "$buffer_med" "$buffer_min" '' "$square_med" "$square_min"
    done
    unset peaks over_square sizes
done
