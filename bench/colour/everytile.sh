#!/usr/bin/env bash
# Use every photo (--use-every-tile) against choosing by colour without it,
# in one run:
#  1. fidelity: the photographs of PHOTO_DIR as tiles, 20-pixel cells, 100
#     columns: mean CIE76 delta E of the cells' mean colours (and on a 3 x 3
#     grid inside each cell), by colour at 0 % and 100 % tint, with and
#     without the option; the ratio with / without (target at most 1.15);
#     the same with 1,000 JPEGs cut from the photographs as tiles, where
#     the option places 1,000 tiles instead of the few dozen that fit best;
#  2. time: the 1,000 JPEGs (benchengine make-set),
#     composition alone at the default options (about 6,200 cells) and at
#     200 columns (about 25,000 cells), with / without; then the choice
#     alone on those 1,000 tiles, loaded once (benchcolour pickreal: free of
#     the loading's noise), and on made-up colours, with / without.
# Time figures: median and minimum over REPEAT rounds (default 3) of the
# ratio taken within each round. The tile cache lives in a folder of its own,
# filled by an untimed run first, so every timed run reads the same.
#
# Usage: bench/colour/everytile.sh PHOTO_DIR [BUILD_DIR]
set -euo pipefail

photos=$(cd "${1:?usage: everytile.sh PHOTO_DIR [BUILD_DIR]}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${2:-$source_dir/build-bench}
repeat=${REPEAT:-3}

[ -f "$build_dir/CMakeCache.txt" ] \
    || cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target tesselon-cli benchcolour benchengine >/dev/null
cli=$build_dir/bin/tesselon-cli
bench=$build_dir/bin/benchcolour

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache

stats() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "median %.3f  min %.3f", m, v[1] }'; }
ratio() { awk "BEGIN { printf \"%.4f\", $1 / $2 }"; }

background=$("$build_dir/bin/benchengine" background "$photos" "$work/background.png")
echo "Background $background; $(nproc) cores; $repeat rounds"

# 1. Fidelity (the mosaic does not change between runs: one run each).
fidelity() {
    local title=$1; shift
    printf '\nFidelity: %s, 20-pixel cells, 100 columns; mean CIE76 delta E\n' "$title"
    printf '  %-28s %10s %10s %12s %10s\n' "" "cell" "3x3 grid" "with/without" ""
    for tint in 0 100; do
        "$cli" -q -o "$work/without.png" --choose color --tint-strength "$tint" "$background" "$@"
        "$cli" -q -o "$work/with.png" --choose color --use-every-tile --tint-strength "$tint" "$background" "$@"
        read -r cell0 grid0 < <("$bench" fidelity "$background" "$work/without.png" 20)
        read -r cell1 grid1 < <("$bench" fidelity "$background" "$work/with.png" 20)
        printf '  %-28s %10s %10s\n' "by colour, $tint % tint" "$cell0" "$grid0"
        printf '  %-28s %10s %10s %12s %10s\n' "  + every photo" "$cell1" "$grid1" \
            "$(ratio "$cell1" "$cell0")" "$(ratio "$grid1" "$grid0")"
    done
}
mapfile -t tiles < <(find "$photos" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' \) | sort)
fidelity "${#tiles[@]} photographs as tiles" "${tiles[@]}"
"$build_dir/bin/benchengine" make-set "$photos" 1000 "$work/set" >/dev/null
fidelity "1,000 JPEGs cut from them as tiles" -t "$work/set"

# 2. Time with 1,000 photographs. The assignment's rounds (how often some
#    tiles needed more candidate cells) go to the log.
for size in "100 20" "200 20"; do
    read -r columns tile <<<"$size"
    "$bench" compose "$background" "$columns" "$tile" color "$work/set" >/dev/null # fills the cache
    ratios=(); added=()
    for round in $(seq "$repeat"); do
        c=$("$bench" compose "$background" "$columns" "$tile" color "$work/set")
        e=$("$bench" compose "$background" "$columns" "$tile" every "$work/set" 2>"$work/rounds")
        ratios+=("$(ratio "$e" "$c")")
        added+=("$(awk "BEGIN { printf \"%.3f\", $e - $c }")")
    done
    printf '\n%s columns, %s-pixel tiles, 1000 photographs: composition\n' "$columns" "$tile"
    printf '  with / without        %s\n' "$(stats "${ratios[@]}")"
    printf '  added seconds         %s\n' "$(stats "${added[@]}")"
    printf '  %s\n' "$(cat "$work/rounds")"
done

printf '\nChoice alone, the 1000 JPEGs as tiles: with / without, and the seconds added\n'
for columns in 100 200; do
    ratios=(); added=()
    while read -r c e; do
        ratios+=("$(ratio "$e" "$c")")
        added+=("$(awk "BEGIN { printf \"%.3f\", $e - $c }")")
    done < <("$bench" pickreal "$background" "$work/set" "$columns" "$repeat" 2>"$work/rounds")
    printf '  %3s columns   %s   added s %s   (%s)\n' "$columns" "$(stats "${ratios[@]}")" \
        "$(stats "${added[@]}")" "$(cat "$work/rounds")"
done

printf '\nChoice alone, 1000 tiles (made-up colours): with / without\n'
for grid in "100 62" "200 125"; do
    read -r columns rows <<<"$grid"
    ratios=()
    for round in $(seq "$repeat"); do
        c=$("$bench" pick 1000 "$columns" "$rows")
        e=$("$bench" pick 1000 "$columns" "$rows" every 2>/dev/null)
        ratios+=("$(ratio "$e" "$c")")
    done
    printf '  %6s cells           %s\n' "$((columns * rows))" "$(stats "${ratios[@]}")"
done
