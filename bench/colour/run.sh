#!/usr/bin/env bash
# Colour choice benchmark, in one run:
#  1. speed: composing with tiles chosen by colour against the same
#     composition with random choice, 5,000 synthetic tiles, at the default
#     options (100 columns, 20-pixel tiles) and the largest (200 columns,
#     140-pixel tiles); then the choice alone for 500 to 5,000 tiles and
#     6,200 to 25,000 cells, to show how its cost grows;
#  2. fidelity: mean CIE76 colour difference per cell and on a 3 x 3 grid
#     inside each cell, mosaic against background, on the photographs of
#     PHOTO_DIR as tiles: random choice, by colour at 0, 30 and 100 % tint,
#     and metapixel (a black box) on the same tiles, cell size and minimum
#     repeat distance.
# Speed figures: median and minimum of REPEAT rounds (default 3).
#
# Usage: bench/colour/run.sh PHOTO_DIR [BUILD_DIR]
#   PHOTO_DIR: e.g. made by get-photos.sh; BUILD_DIR: default build-bench
#   (configured in Release when new). Installs metapixel with apt-get when missing.
set -euo pipefail

photos=$(cd "${1:?usage: run.sh PHOTO_DIR [BUILD_DIR]}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${2:-$source_dir/build-bench}
repeat=${REPEAT:-3}
distance=${DISTANCE:-4}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
if ! command -v metapixel >/dev/null || ! command -v metapixel-prepare >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get install -y -qq metapixel >/dev/null 2>&1 \
        || { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" apt-get install -y -qq metapixel >/dev/null; } \
        || echo "metapixel is not available: compared against random choice only" >&2
fi

# A build folder that exists already is used with its own build type.
[ -f "$build_dir/CMakeCache.txt" ] \
    || cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target tesselon-cli benchcolour benchengine >/dev/null
cli=$build_dir/bin/tesselon-cli
bench=$build_dir/bin/benchcolour

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

stats() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "median %.3f  min %.3f", m, v[1] }'; }

background=$("$build_dir/bin/benchengine" background "$photos" "$work/background.png")
echo "Background $background; $(nproc) cores; $repeat rounds"

# 1. Speed, on synthetic tiles (5,000 real photographs would take too long
#    to fetch and prepare here).
"$bench" synth "$work/synthetic" 5000
for size in "100 20" "200 140"; do
    read -r columns tile <<<"$size"
    random_times=(); color_times=(); added=()
    for round in $(seq "$repeat"); do
        r=$("$bench" compose "$background" "$columns" "$tile" random "$work/synthetic")
        c=$("$bench" compose "$background" "$columns" "$tile" color "$work/synthetic")
        random_times+=("$r"); color_times+=("$c")
        added+=("$(awk "BEGIN { printf \"%.3f\", ($c - $r) / $r }")")
    done
    printf '\n%s columns, %s-pixel tiles, 5000 synthetic tiles\n' "$columns" "$tile"
    printf '  random choice        %s s\n' "$(stats "${random_times[@]}")"
    printf '  choice by colour     %s s\n' "$(stats "${color_times[@]}")"
    printf '  added / random       %s    (target at most 0.5)\n' "$(stats "${added[@]}")"
done

printf '\nChoice by colour alone (made-up colours), seconds\n'
printf '  %-8s %12s %12s\n' tiles "6,200 cells" "25,000 cells"
for tiles in 500 1000 5000; do
    small=(); large=()
    for round in $(seq "$repeat"); do
        small+=("$("$bench" pick "$tiles" 100 62)")
        large+=("$("$bench" pick "$tiles" 200 125)")
    done
    printf '  %-8s %12s %12s\n' "$tiles" "$(printf '%s\n' "${small[@]}" | sort -g | head -n 1)" \
        "$(printf '%s\n' "${large[@]}" | sort -g | head -n 1)"
done

# 2. Fidelity on the photographs, 20-pixel cells, 100 columns.
mapfile -t tiles < <(find "$photos" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' \) | sort)
printf '\nFidelity: %s photographs as tiles, 20-pixel cells; mean CIE76 delta E (lower is better)\n' "${#tiles[@]}"
printf '  %-44s %8s %10s\n' mosaic "per cell" "3x3 grid"
measure() {
    local name=$1; shift
    "$cli" -q -o "$work/mosaic.png" "$@" "$background" "${tiles[@]}"
    read -r cell grid < <("$bench" fidelity "$background" "$work/mosaic.png" 20)
    printf '  %-44s %8s %10s\n' "$name" "$cell" "$grid"
}
if command -v metapixel >/dev/null; then
    read -r width height < <("$build_dir/bin/benchengine" size "$background")
    "$cli" -q -o "$work/size.png" "$background" "${tiles[0]}"
    read -r width height < <("$build_dir/bin/benchengine" size "$work/size.png")
    "$build_dir/bin/benchengine" resize "$background" "$width" "$height" "$work/metapixel-input.png"
    mkdir "$work/library"
    metapixel-prepare --width=20 --height=20 "$photos" "$work/library" >/dev/null 2>&1
    # metapixel refuses a distance its tiles cannot honour: the largest it
    # takes, at most DISTANCE, is used for both.
    for d in $(seq "$distance" -1 0); do
        if metapixel --metapixel "$work/metapixel-input.png" "$work/metapixel.png" -l "$work/library" \
               --width=20 --height=20 --distance="$d" >/dev/null 2>&1; then
            distance=$d
            break
        fi
    done
fi
measure "random, no tint" --no-match-color
measure "random, 100 % tint (the default)"
measure "by colour, 0 % tint, distance $distance" --choose color --tint-strength 0 --repeat-distance "$(( distance > 0 ? distance : 1 ))"
measure "by colour, 30 % tint, distance $distance" --choose color --tint-strength 30 --repeat-distance "$(( distance > 0 ? distance : 1 ))"
measure "by colour, 100 % tint, distance $distance" --choose color --repeat-distance "$(( distance > 0 ? distance : 1 ))"
if [ -f "$work/metapixel.png" ]; then
    read -r cell grid < <("$bench" fidelity "$work/metapixel-input.png" "$work/metapixel.png" 20)
    printf '  %-44s %8s %10s\n' "metapixel, untinted, distance $distance" "$cell" "$grid"
fi

# 3. Even areas: the photographs as tiles over a cloudless sky, without tint.
# The largest share of cells holding the same tile as the cell a shift of up
# to 10 cells away; a wallpaper-like repeat scores near 1.
"$bench" flat "$work/sky.png"
printf '\nEven area: %s photographs over a flat sky, largest share of cells repeated at a shift of up to 10 cells\n' "${#tiles[@]}"
for mode in tile interlace; do
    "$cli" -q --no-cache -o "$work/sky-mosaic.png" --choose color --tint-strength 0 -m "$mode" \
        "$work/sky.png" "${tiles[@]}"
    printf '  %-44s %8s\n' "by colour, $mode" "$("$bench" repeats "$work/sky-mosaic.png" 20)"
done
