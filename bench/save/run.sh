#!/usr/bin/env bash
# Save benchmark: on the same mosaics, in one run,
#  1. default options (100 columns, 20 x 20 tiles) and
#  2. the largest options (200 columns, 140 x 140 tiles, 28000 x 17500):
#     the PNG save against the JPEG save and against today's PNG save (Qt's
#     single-threaded encoder at its default level), the JPEG save against
#     today's (a flattened copy, then Qt's encoder), the PNG file size
#     against today's, and the PNG checked by another decoder (Python's PIL)
#     against the mosaic's own pixels;
#  3. the peak memory of whole tesselon-cli runs at the largest options,
#     writing PNG and JPEG, against the mosaic buffer.
# Figures: median and minimum of REPEAT rounds (default 3).
#
# Usage: bench/save/run.sh [PHOTO_DIR] [BUILD_DIR]
#   PHOTO_DIR: pictures for the tiles, and a 3840 x 2400 background made
#   from the first; without it, 24 pictures of smooth noise are made with
#   ImageMagick. BUILD_DIR: default build-bench (configured in Release).
#   Installs python3-pil and time with apt-get when missing.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
photos=${1:-}
build_dir=${2:-$source_dir/build-bench}
repeat=${REPEAT:-3}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
need=()
/usr/bin/python3 -c 'import PIL' 2>/dev/null || need+=(python3-pil)
[ -x /usr/bin/time ] || need+=(time)
command -v convert >/dev/null || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get install -y -qq "${need[@]}" >/dev/null 2>&1 \
        || { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" apt-get install -y -qq "${need[@]}" >/dev/null; }
fi

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target tesselon-cli benchsave >/dev/null
cli=$build_dir/bin/tesselon-cli
bench=$build_dir/bin/benchsave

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
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
column() { printf '%s\n' "${lines[@]}" | awk -v c="$1" '{ print $c }'; }

check_with_pil() { # PNG RGBA WIDTH HEIGHT
    /usr/bin/python3 - "$@" <<'PY'
import sys
from PIL import Image
Image.MAX_IMAGE_PIXELS = None
png, raw, w, h = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
image = Image.open(png)
image.load()
pixels = image.convert('RGBA').tobytes()
with open(raw, 'rb') as f:
    expected = f.read()
dpi = image.info.get('dpi', (0, 0))
print('same pixels' if image.size == (w, h) and pixels == expected else 'DIFFERENT PIXELS',
      '(PIL %s, %s, %.0f dpi)' % (Image.__version__, image.mode, dpi[0]))
PY
}

echo "Pictures: ${#tiles[@]} in $photos; background 3840 x 2400; $(nproc) cores; $repeat rounds"

# Today's PNG save of the largest mosaic takes minutes a round: it is timed
# on the top STRIP-th of its rows (default 8) and multiplied back.
strip=${STRIP:-8}
for options in "100 20 1" "200 140 $strip"; do
    read -r columns tile part <<<"$options"
    mapfile -t lines < <("$bench" save "$background" "$columns" "$tile" "$work" "$repeat" "$part" "${tiles[@]}")
    read -r _ width height bytes _ <<<"${lines[0]}"
    read -r qtpng_med qtpng_min <<<"$(stats $(column 5))"
    read -r png_med png_min <<<"$(stats $(column 6))"
    read -r jpg_med jpg_min <<<"$(stats $(column 7))"
    read -r qtjpg_med qtjpg_min <<<"$(stats $(column 8))"
    read -r bmp_med bmp_min <<<"$(stats $(column 9))"
    qt_size=$(column 10 | tail -n 1)
    size=$(column 11 | tail -n 1)
    printf '\n%s columns, %s x %s tiles: mosaic %s x %s, %s MiB buffer (median / minimum of %s)\n' \
        "$columns" "$tile" "$tile" "$width" "$height" "$((bytes / 1048576))" "$repeat"
    printf '  today'"'"'s PNG save (Qt, level 6)  %8.3f / %8.3f s\n' "$qtpng_med" "$qtpng_min"
    printf '  PNG save (all cores)          %8.3f / %8.3f s\n' "$png_med" "$png_min"
    printf '  JPEG save                     %8.3f / %8.3f s\n' "$jpg_med" "$jpg_min"
    printf '  today'"'"'s JPEG save               %8.3f / %8.3f s\n' "$qtjpg_med" "$qtjpg_min"
    printf '  BMP save                      %8.3f / %8.3f s\n' "$bmp_med" "$bmp_min"
    read -r qtpngc_med qtpngc_min <<<"$(stats $(column 12))"
    read -r pngc_med pngc_min <<<"$(stats $(column 13))"
    read -r jpgc_med jpgc_min <<<"$(stats $(column 14))"
    [ "$part" -gt 1 ] && printf '  (today'"'"'s PNG save timed on the top 1/%s of the rows, times %s; file sizes of that strip)\n' "$part" "$part"
    printf '  processor time: today'"'"'s PNG %.3f / %.3f s, PNG %.3f / %.3f s, JPEG %.3f / %.3f s\n' \
        "$qtpngc_med" "$qtpngc_min" "$pngc_med" "$pngc_min" "$jpgc_med" "$jpgc_min"
    printf '  PNG / today'"'"'s PNG             %8s / %8s    (target at most 0.3 at the largest; not above 1 at the default)\n' \
        "$(ratio "$png_med" "$qtpng_med")" "$(ratio "$png_min" "$qtpng_min")"
    printf '  PNG / JPEG                    %8s / %8s    (target at most 2 at the largest)\n' \
        "$(ratio "$png_med" "$jpg_med")" "$(ratio "$png_min" "$jpg_min")"
    printf '  JPEG / today'"'"'s JPEG           %8s / %8s    (not above 1 at the default)\n' \
        "$(ratio "$jpg_med" "$qtjpg_med")" "$(ratio "$jpg_min" "$qtjpg_min")"
    printf '  PNG file / today'"'"'s PNG file   %8s               (%s / %s bytes; target at most 1.15)\n' \
        "$(ratio "$size" "$qt_size")" "$size" "$qt_size"
    printf '  other decoder: %s\n' "$(check_with_pil "$work/mosaic.png" "$work/mosaic.rgba" "$width" "$height")"
    rm -f "$work/mosaic.png" "$work/mosaic.rgba"
    largest_bytes=$bytes
done

# Peak memory hardly varies from run to run; MEMORY_REPEAT (default REPEAT)
# sets its rounds apart.
memory_repeat=${MEMORY_REPEAT:-$repeat}
printf '\nPeak memory of whole tesselon-cli runs, largest options (median / minimum of %s)\n' "$memory_repeat"
for format in png jpg; do
    peaks=()
    for round in $(seq "$memory_repeat"); do
        /usr/bin/time -v "$cli" -q -c 200 -s 140 -o "$work/cli.$format" "$background" "${tiles[@]}" \
            2>"$work/time.txt" >/dev/null
        peaks+=("$(awk -F: '/Maximum resident set size/ { print $2 * 1024 }' "$work/time.txt")")
        rm -f "$work/cli.$format"
    done
    read -r peak_med peak_min <<<"$(stats "${peaks[@]}")"
    printf '  %s: peak %6.0f / %6.0f MiB; peak / mosaic buffer %s / %s    (target at most 1.1)\n' \
        "$format" "$(awk "BEGIN { print $peak_med / 1048576 }")" "$(awk "BEGIN { print $peak_min / 1048576 }")" \
        "$(ratio "$peak_med" "$largest_bytes")" "$(ratio "$peak_min" "$largest_bytes")"
done
