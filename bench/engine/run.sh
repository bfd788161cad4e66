#!/usr/bin/env bash
# Engine benchmark: times, in one run on the same photographs,
#  1. tesselon-cli end to end with default options (3840 x 2400 background,
#     every photograph as a tile) against metapixel (its prepare step plus
#     its mosaic, 20 x 20 tiles, the same output size) and against the floor
#     (every tile decoded once at the smallest size that covers a cell, on
#     all cores);
#  2. the largest options (200 columns, tile size 140): composition alone
#     against the floor plus the time to write every byte of the mosaic once,
#     and the peak memory against the mosaic buffer.
# Each figure is the best of REPEAT rounds (default 3).
#
# Usage: bench/engine/run.sh PHOTO_DIR [BUILD_DIR]
#   PHOTO_DIR: e.g. made by get-photos.sh; BUILD_DIR: default build-bench
#   (configured in Release). Installs metapixel with apt-get when missing.
set -euo pipefail

photos=$(cd "${1:?usage: run.sh PHOTO_DIR [BUILD_DIR]}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${2:-$source_dir/build-bench}
repeat=${REPEAT:-3}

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

echo "Photographs: ${#tiles[@]} in $photos; background $background; $(nproc) cores"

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
for round in $(seq "$repeat"); do
    # 1. Default options.
    start=$(now)
    "$cli" -q -o "$work/tesselon.jpg" "$background" "${tiles[@]}" >/dev/null 2>&1
    end=$(now)
    cli_times+=("$(elapsed "$start" "$end")")
    if [ "$round" -eq 1 ]; then
        read -r width height < <("$bench" size "$work/tesselon.jpg")
        "$bench" resize "$background" "$width" "$height" "$work/metapixel-input.png"
    fi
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
# Apart, so that releasing gigabytes does not weigh on the small runs.
for round in $(seq "$repeat"); do
    # 2. Largest options.
    compose_runs+=("$("$bench" compose "$background" 200 140 "${tiles[@]}" 2>/dev/null)")
    read -r _ _ _ mosaic_bytes _ <<<"${compose_runs[-1]}"
    floor140_times+=("$("$bench" floor 140 140 "${tiles[@]}" 2>/dev/null)")
    write_times+=("$("$bench" write "$mosaic_bytes")")
done

read -r mp_width mp_height < <("$bench" size "$work/metapixel.jpg")
cli_time=$(best "${cli_times[@]}")
prepare_time=$(best "${prepare_times[@]}")
mosaic_time=$(best "${mosaic_times[@]}")
metapixel_time=$(calc "$prepare_time + $mosaic_time")
floor_time=$(best "${floor_times[@]}")
plain_floor_time=$(best "${plain_floor_times[@]}")

printf '\nDefault options (100 columns, 20 x 20 tiles), mosaic %s x %s (metapixel %s x %s)\n' \
    "$width" "$height" "$mp_width" "$mp_height"
printf '  tesselon-cli end to end          %7.3f s\n' "$cli_time"
printf '  metapixel prepare + mosaic       %7.3f s  (%.3f + %.3f)\n' "$metapixel_time" "$prepare_time" "$mosaic_time"
printf '  floor: decode every tile once    %7.3f s  (Qt reader alone: %.3f s)\n' "$floor_time" "$plain_floor_time"
printf '  tesselon-cli / metapixel         %7s    (target at most 0.25)\n' "$(ratio "$cli_time" "$metapixel_time")"
printf '  tesselon-cli / floor             %7s    (target at most 1.25; %s against the Qt reader alone)\n' \
    "$(ratio "$cli_time" "$floor_time")" "$(ratio "$cli_time" "$plain_floor_time")"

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
