#!/usr/bin/env bash
# PNG tile benchmark: loading every PNG tile of a folder at 20 x 20 and
# 60 x 60 cells, read row by row against decoded whole by QImageReader, on
# one thread and on two, in the same run; then the extra memory a decode
# takes at its peak, both ways. Median and minimum of REPEAT rounds
# (default 3).
#
# Usage: bench/pngdecode/run.sh [PHOTO_DIR] [BUILD_DIR]
#   PHOTO_DIR: the PNG files among its pictures are loaded; without it,
#   eight 3000 x 2000 pictures are made. BUILD_DIR: default build-bench
#   (configured in Release).
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
photos=${1:--}
build_dir=${2:-$source_dir/build-bench}
repeat=${REPEAT:-3}

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target benchpngdecode >/dev/null
bench=$build_dir/bin/benchpngdecode
export QT_QPA_PLATFORM=offscreen

"$bench" time "$photos" "$repeat" 2> >(grep -v 'libpng warning' >&2)

stats() { # median and minimum of the arguments
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f %.1f", m, v[1] }'
}
declare -A median minimum
for way in whole rows; do
    extra=()
    for round in $(seq "$repeat"); do
        read -r before after < <("$bench" peak "$photos" "$way" 2>/dev/null)
        extra+=("$(awk "BEGIN { print ($after - $before) / 1024 }")")
    done
    read -r median[$way] minimum[$way] <<<"$(stats "${extra[@]}")"
    printf 'peak memory above a small decode, %-5s %7s / %7s MiB\n' "$way:" "${median[$way]}" "${minimum[$way]}"
done
awk -v a="${median[rows]}" -v b="${median[whole]}" -v c="${minimum[rows]}" -v d="${minimum[whole]}" \
    'BEGIN { if (b > 0 && d > 0) printf "peak memory rows/whole %.2f / %.2f\n", a / b, c / d }'
