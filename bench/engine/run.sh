#!/usr/bin/env bash
# Engine benchmark: times, in one run on the same photographs,
#  1. tesselon-cli end to end with default options (3840 x 2400 background,
#     every photograph as a tile) against metapixel (its prepare step plus
#     its mosaic, 20 x 20 tiles, the same output size) and against the floor
#     (every tile decoded once at the smallest size that covers a cell, on
#     all cores);
#  2. the largest options (200 columns, tile size 140): composition alone
#     against the floor plus the time to write every byte of the mosaic once,
#     and the peak memory against the mosaic buffer;
#  3. growth with the number of tiles, and the tile library's targets, on
#     the photographs themselves and on sets of 47, 1,000 and 5,000 JPEGs of
#     1600 x 1200 cut from them: metapixel (prepare + mosaic); tesselon-cli's
#     first generation with an empty cache, with --no-cache, and again in a
#     new process with the cache the first one filled; two generations with
#     other options in one process.
# Each figure of parts 1 and 2 is the best of REPEAT rounds (default 3); part
# 3 prints the median and the minimum of each ratio over REPEAT rounds, each
# ratio taken within its round. Every run of tesselon-cli and benchengine
# gets a cache folder of its own (XDG_CACHE_HOME), empty for a first
# generation, so that no run profits from another and the user's own cache
# is left alone.
#
# Usage: bench/engine/run.sh PHOTO_DIR [BUILD_DIR]
#   PHOTO_DIR: e.g. made by get-photos.sh; BUILD_DIR: default build-bench
#   (configured in Release). Installs metapixel with apt-get when missing.
# Environment:
#   REPEAT    rounds (default 3)
#   PARTS     the parts to run (default "1 2 3")
#   SETS      the sets of part 3: "photos" and numbers of JPEGs
#             (default "photos 47 1000 5000")
#   SETS_DIR  where the JPEG sets are made once and kept between runs
#             (default $HOME/.cache/tesselon-bench-sets)
set -euo pipefail

photos=$(cd "${1:?usage: run.sh PHOTO_DIR [BUILD_DIR]}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${2:-$source_dir/build-bench}
repeat=${REPEAT:-3}
parts=" ${PARTS:-1 2 3} "
sets=${SETS:-photos 47 1000 5000}
sets_dir=${SETS_DIR:-$HOME/.cache/tesselon-bench-sets}
for set in $sets; do
    case $set in
        photos | [1-9] | [1-9][0-9] | [1-9][0-9][0-9] | [1-9][0-9][0-9][0-9] | [1-9][0-9][0-9][0-9][0-9]) ;;
        *) echo "run.sh: SETS takes 'photos' and numbers of JPEGs up to 99999, not '$set'" >&2; exit 1 ;;
    esac
done
has_part() { [[ $parts == *" $1 "* ]]; }

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
if ! command -v metapixel >/dev/null || ! command -v metapixel-prepare >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get install -y -qq metapixel >/dev/null 2>&1 \
        || { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" apt-get install -y -qq metapixel >/dev/null; }
fi

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target tesselon-cli benchengine >/dev/null
cli=$build_dir/bin/tesselon-cli
bench=$build_dir/bin/benchengine

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t tiles < <(find "$photos" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' -o -iname '*.bmp' \) | sort)
[ ${#tiles[@]} -gt 0 ] || { echo "no photographs in $photos" >&2; exit 1; }
background=$("$bench" background "$photos" "$work/background.png")

now() { date +%s.%N; }
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
elapsed() { calc "$2 - $1"; }
best() { printf '%s\n' "$@" | sort -g | head -n 1; }
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
        END { if (NR % 2) printf "%.6f", v[(NR + 1) / 2]; else printf "%.6f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# A new, empty cache folder for one process.
caches=0
fresh_cache() {
    caches=$((caches + 1))
    mkdir "$work/cache-$caches"
    echo "$work/cache-$caches"
}

echo "Photographs: ${#tiles[@]} in $photos; background $background; $(nproc) cores"

# metapixel is given the background scaled (untimed) to the size of
# tesselon-cli's mosaic at the default options, so both write the same size.
read -r width height < <("$bench" geometry "$background")
"$bench" resize "$background" "$width" "$height" "$work/metapixel-input.png"

# The measurements of one round follow each other closely, and every figure
# is the best of its rounds, so that other work on the machine affects all
# of them alike and as little as possible. The rounds of the largest options
# come after those of the default options.
cli_times=()
prepare_times=()
mosaic_times=()
floor_times=()
plain_floor_times=()
compose_runs=()
floor140_times=()
write_times=()
if has_part 1; then
    for round in $(seq "$repeat"); do
        # 1. Default options.
        cache=$(fresh_cache)
        start=$(now)
        XDG_CACHE_HOME=$cache "$cli" -q -o "$work/tesselon.jpg" "$background" "${tiles[@]}" >/dev/null 2>&1
        end=$(now)
        cli_times+=("$(elapsed "$start" "$end")")
        rm -rf "$cache"
        rm -rf "$work/library"
        mkdir "$work/library"
        start=$(now)
        metapixel-prepare --width=20 --height=20 "$photos" "$work/library" >/dev/null 2>&1
        end=$(now)
        prepare_times+=("$(elapsed "$start" "$end")")
        start=$(now)
        metapixel --metapixel "$work/metapixel-input.png" "$work/metapixel.jpg" -l "$work/library" \
            --width=20 --height=20 --distance=1 >/dev/null 2>&1
        end=$(now)
        mosaic_times+=("$(elapsed "$start" "$end")")
        floor_times+=("$("$bench" floor 20 20 "${tiles[@]}" 2>/dev/null)")
        plain_floor_times+=("$("$bench" floor-plain 20 20 "${tiles[@]}" 2>/dev/null)")
    done
fi
if has_part 2; then
    # Apart, so that releasing gigabytes does not weigh on the small runs.
    for round in $(seq "$repeat"); do
        # 2. Largest options.
        cache=$(fresh_cache)
        compose_runs+=("$(XDG_CACHE_HOME=$cache "$bench" compose "$background" 200 140 "${tiles[@]}" 2>/dev/null)")
        rm -rf "$cache"
        read -r _ _ _ mosaic_bytes _ <<<"${compose_runs[-1]}"
        floor140_times+=("$("$bench" floor 140 140 "${tiles[@]}" 2>/dev/null)")
        write_times+=("$("$bench" write "$mosaic_bytes")")
    done
fi

if has_part 1; then
    read -r mp_width mp_height < <("$bench" size "$work/metapixel.jpg")
    read -r cli_width cli_height < <("$bench" size "$work/tesselon.jpg")
    cli_time=$(best "${cli_times[@]}")
    prepare_time=$(best "${prepare_times[@]}")
    mosaic_time=$(best "${mosaic_times[@]}")
    metapixel_time=$(calc "$prepare_time + $mosaic_time")
    floor_time=$(best "${floor_times[@]}")
    plain_floor_time=$(best "${plain_floor_times[@]}")

    printf '\nDefault options (100 columns, 20 x 20 tiles), mosaic %s x %s (metapixel %s x %s)\n' \
        "$cli_width" "$cli_height" "$mp_width" "$mp_height"
    printf '  tesselon-cli end to end          %7.3f s\n' "$cli_time"
    printf '  metapixel prepare + mosaic       %7.3f s  (%.3f + %.3f)\n' "$metapixel_time" "$prepare_time" "$mosaic_time"
    printf '  floor: decode every tile once    %7.3f s  (Qt reader alone: %.3f s)\n' "$floor_time" "$plain_floor_time"
    printf '  tesselon-cli / metapixel         %7s    (target at most 0.25)\n' "$(ratio "$cli_time" "$metapixel_time")"
    printf '  tesselon-cli / floor             %7s    (target at most 1.25; %s against the Qt reader alone)\n' \
        "$(ratio "$cli_time" "$floor_time")" "$(ratio "$cli_time" "$plain_floor_time")"
fi

if has_part 2; then
    best_run=$(printf '%s\n' "${compose_runs[@]}" | sort -g | head -n 1)
    read -r compose_time big_width big_height mosaic_bytes _ <<<"$best_run"
    peak_bytes=$(printf '%s\n' "${compose_runs[@]}" | awk '{print $5}' | sort -g | tail -n 1)
    floor140_time=$(best "${floor140_times[@]}")
    write_time=$(best "${write_times[@]}")
    bound=$(calc "$floor140_time + $write_time")

    printf '\nLargest options (200 columns, 140 x 140 tiles), mosaic %s x %s, %s bytes\n' \
        "$big_width" "$big_height" "$mosaic_bytes"
    printf '  composition alone                %7.3f s\n' "$compose_time"
    printf '  floor: decode every tile once    %7.3f s\n' "$floor140_time"
    printf '  writing every byte once          %7.3f s\n' "$write_time"
    printf '  composition / (floor + writing)  %7s    (target at most 3)\n' "$(ratio "$compose_time" "$bound")"
    printf '  peak memory (highest run)        %7.0f MiB (mosaic buffer %.0f MiB)\n' \
        "$(calc "$peak_bytes / 1048576")" "$(calc "$mosaic_bytes / 1048576")"
    printf '  peak memory / mosaic buffer      %7s    (target at most 1.5)\n' "$(ratio "$peak_bytes" "$mosaic_bytes")"
fi

has_part 3 || exit 0

# 3. Growth and the tile library's targets.

# The folder of a set, made when it is missing or incomplete; a complete set
# is kept between runs (delete the folder to make it anew).
set_dir() {
    if [ "$1" = photos ]; then
        echo "$photos"
    else
        echo "$sets_dir/jpeg-$1"
    fi
}
picture_count() {
    find "$1" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' -o -iname '*.bmp' \) | wc -l
}
declare -A made=([photos]="the photographs")
for set in $sets; do
    [ "$set" = photos ] && continue
    dir=$(set_dir "$set")
    if [ -d "$dir" ] && [ "$(picture_count "$dir")" -eq "$set" ]; then
        made[$set]=kept
    else
        mkdir -p "$sets_dir"
        echo "Making $set JPEGs of 1600 x 1200 in $dir ..." >&2
        made[$set]="made in $("$bench" make-set "$photos" "$set" "$dir") s"
    fi
done

# Features that the build may lack are reported as n/a.
no_cache=()
if "$cli" --help | grep -q -- --no-cache; then
    no_cache=(--no-cache)
fi

# cli CACHE DIR: one first generation at the default options with the tiles
# of DIR and the cache folder CACHE; prints its seconds.
cli_run() {
    local cache=$1 dir=$2
    shift 2
    local start end
    start=$(now)
    XDG_CACHE_HOME=$cache "$cli" -q "$@" -o "$work/tesselon.jpg" "$background" -t "$dir" >/dev/null
    end=$(now)
    elapsed "$start" "$end"
}
is_empty() { [ -z "$(find "$1" -mindepth 1 -print -quit)" ]; }

table=()
row() { table+=("$(printf '%-13s %-46s %8s %8s  %-8s %s' "$@")"); }
# row_for SET MEASUREMENT OPERATOR TARGET RATIO...: the median and minimum
# of the ratios and whether the median meets the target ("<=" or "<").
row_for() {
    local set=$1 what=$2 op=$3 target=$4
    shift 4
    if [ $# -eq 0 ]; then
        row "$set" "$what" n/a n/a "$op $target" n/a
        return
    fi
    local mid low verdict
    mid=$(median "$@")
    low=$(best "$@")
    if [ -z "$target" ]; then
        verdict=-
    elif awk "BEGIN { exit !($mid $op $target) }"; then
        verdict=met
    else
        verdict="not met"
    fi
    row "$set" "$what" "$(printf '%.3f' "$mid")" "$(printf '%.3f' "$low")" "${target:+$op $target}" "$verdict"
}
growth=()

for set in $sets; do
    dir=$(set_dir "$set")
    count=$(picture_count "$dir")
    label=$count
    [ "$set" = photos ] && label="$count photos"
    first_row=${#table[@]}
    prepares=() mosaics=() colds=() no_caches=() warms=() firsts=() seconds=() thirds=()
    to_metapixel=() overheads=() warm_ratios=() repeat_ratios=() to_mosaic=()
    browsed_ratios=() browsed_to_mosaic=()
    wrote_without_cache=0 left_empty=0
    set_start=$(now)
    for round in $(seq "$repeat"); do
        echo "Set $label: round $round of $repeat ..." >&2
        # metapixel first: it reads every file, so that all that follows
        # finds them in the system's file cache alike.
        rm -rf "$work/library"
        mkdir "$work/library"
        start=$(now)
        metapixel-prepare --width=20 --height=20 "$dir" "$work/library" >/dev/null 2>&1
        end=$(now)
        prepare=$(elapsed "$start" "$end")
        start=$(now)
        metapixel --metapixel "$work/metapixel-input.png" "$work/metapixel.jpg" -l "$work/library" \
            --width=20 --height=20 --distance=1 >/dev/null 2>&1
        end=$(now)
        mosaic=$(elapsed "$start" "$end")
        rm -rf "$work/library"

        if [ ${#no_cache[@]} -gt 0 ]; then
            cache=$(fresh_cache)
            no_caches+=("$(cli_run "$cache" "$dir" "${no_cache[@]}")")
            is_empty "$cache" || wrote_without_cache=$((wrote_without_cache + 1))
            rm -rf "$cache"
        fi
        cache=$(fresh_cache)
        cold=$(cli_run "$cache" "$dir")
        is_empty "$cache" && left_empty=$((left_empty + 1))
        warm=$(cli_run "$cache" "$dir")
        rm -rf "$cache"
        cache=$(fresh_cache)
        read -r first second third < <(XDG_CACHE_HOME=$cache "$bench" repeat "$background" "$dir")
        rm -rf "$cache"

        prepares+=("$prepare") mosaics+=("$mosaic") colds+=("$cold") warms+=("$warm")
        firsts+=("$first") seconds+=("$second") thirds+=("$third")
        to_metapixel+=("$(calc "$cold / ($prepare + $mosaic)")")
        [ ${#no_cache[@]} -gt 0 ] && overheads+=("$(calc "$cold / ${no_caches[-1]}")")
        warm_ratios+=("$(calc "$warm / $cold")")
        repeat_ratios+=("$(calc "$second / $first")")
        to_mosaic+=("$(calc "$second / $mosaic")")
        browsed_ratios+=("$(calc "$third / $first")")
        browsed_to_mosaic+=("$(calc "$third / $mosaic")")
    done
    set_time=$(elapsed "$set_start" "$(now)")

    # Targets: at most 0.25 of metapixel on every set, 0.05 from 5,000 tiles
    # on; the repeated generation faster than metapixel's mosaic step alone
    # on the JPEG sets.
    target=0.25
    [ "$count" -ge 5000 ] && target=0.05
    mosaic_target=1
    [ "$set" = photos ] && mosaic_target=
    row_for "$label" "first generation / metapixel prepare+mosaic" "<=" "$target" "${to_metapixel[@]}"
    row_for "$label" "first generation: cache / --no-cache" "<=" 1.05 "${overheads[@]}"
    row_for "$label" "warm first generation (new process) / cold" "<=" 0.2 "${warm_ratios[@]}"
    row_for "$label" "repeated generation / first (one process)" "<=" 0.1 "${repeat_ratios[@]}"
    row_for "$label" "repeated generation / metapixel mosaic step" "<" "$mosaic_target" "${to_mosaic[@]}"
    row_for "$label" "repeated, every tile cached / first" "<=" 0.1 "${browsed_ratios[@]}"
    row_for "$label" "repeated, every tile cached / metapixel mosaic" "<" "$mosaic_target" "${browsed_to_mosaic[@]}"
    [ "$left_empty" -gt 0 ] && table+=("$(printf '%-13s   note: the first generation left the cache folder empty in %s of %s rounds' \
        "$label" "$left_empty" "$repeat")")
    [ "$wrote_without_cache" -gt 0 ] && table+=("$(printf '%-13s   note: --no-cache wrote into the cache folder in %s of %s rounds' \
        "$label" "$wrote_without_cache" "$repeat")")
    no_cache_time=n/a
    [ ${#no_caches[@]} -gt 0 ] && no_cache_time=$(printf '%.3f' "$(median "${no_caches[@]}")")
    growth+=("$(printf '%-13s %9.3f %8.3f %8.3f %9s %8.3f %8.3f %8.3f %8.0f  %s' "$label" \
        "$(median "${prepares[@]}")" "$(median "${mosaics[@]}")" "$(median "${colds[@]}")" "$no_cache_time" \
        "$(median "${warms[@]}")" "$(median "${firsts[@]}")" "$(median "${seconds[@]}")" "$set_time" \
        "${made[$set]:-}")")
    # Each set's figures as soon as they are known, for long runs.
    printf 'Set %s done in %.0f s:\n' "$label" "$set_time" >&2
    printf '  %s\n' "${table[@]:$first_row}" >&2
done

printf '\nGrowth with the number of tiles (default options, mosaic %s x %s), medians of %s rounds in seconds\n' \
    "$width" "$height" "$repeat"
printf '%-13s %9s %8s %8s %9s %8s %8s %8s %8s  %s\n' "tiles" "mp.prep" "mp.mos" "cold" "no-cache" "warm" \
    "1st" "2nd" "run" "set"
printf '%s\n' "${growth[@]}"
printf '  mp.prep, mp.mos: metapixel-prepare (20 x 20) and metapixel --metapixel; cold, no-cache, warm:\n'
printf '  tesselon-cli with an empty cache, with --no-cache, with the cache the cold run filled;\n'
printf '  1st, 2nd: two compositions in one process (100 columns, tile; then 120 columns, interlace,\n'
printf '  no colour matching, oval frame); run: wall time of all rounds of the set\n'

printf '\nTile library targets (ratios within each round; median and minimum of %s rounds; verdict on the median)\n' \
    "$repeat"
printf '%-13s %-46s %8s %8s  %-8s %s\n' "set" "measurement" "median" "minimum" "target" "verdict"
printf '%s\n' "${table[@]}"
