#!/usr/bin/env bash
# Live mosaic benchmark: the real main window under Xvfb, driven as a user
# does (background, Add Folder, first generation, mosaic page with Live
# checked); from each option change to the frame that shows its preview
# and its full mosaic, against Live off and Generate in the same run.
# Once with the photographs of PHOTO_DIR (every case) and once with 1,000
# JPEGs cut from them (the column count and tint strength); for each set
# also the adding of the pictures: its processor time against a cold
# tesselon-cli mosaic of the same pictures, and the GUI thread's largest
# gap meanwhile.
#
# Usage: bench/live/run.sh PHOTO_DIR [BUILD_DIR]
#   PHOTO_DIR: e.g. made by get-photos.sh; the background is its first
#   picture. BUILD_DIR: default build-bench (configured in Release).
# Environment:
#   CHANGES   live changes per case (default 20)
#   REFERENCE generations with Live off per case (default 3)
#   SETS      "photos" and numbers of JPEGs (default "photos 1000")
#   CASES_photos, CASES_1000 (CASES_N for a set of N): the driver's cases
#             (defaults "columns tint drag tilesize largest" and
#             "columns tint")
#   SETS_DIR  where the JPEG sets are made once and kept between runs
#             (default $HOME/.cache/tesselon-bench-sets, shared with
#             bench/engine)
set -euo pipefail

photos=$(cd "${1:?usage: run.sh PHOTO_DIR [BUILD_DIR]}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${2:-$source_dir/build-bench}
sets=${SETS:-photos 1000}
sets_dir=${SETS_DIR:-$HOME/.cache/tesselon-bench-sets}
export CHANGES=${CHANGES:-20} REFERENCE=${REFERENCE:-3}

if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir" --target benchlive benchengine tesselon-cli >/dev/null
bench=$build_dir/bin/benchlive
cli=$build_dir/bin/tesselon-cli

background=$(find "$photos" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.png' \) | sort | head -n 1)
[ -n "$background" ] || { echo "no pictures in $photos" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

set_dir() {
    if [ "$1" = photos ]; then
        echo "$photos"
    else
        echo "$sets_dir/jpeg-$1"
    fi
}
count() { find "$1" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.png' \) | wc -l; }

echo "background $background; $(nproc) cores; $CHANGES live changes and $REFERENCE references per case"
for set in $sets; do
    dir=$(set_dir "$set")
    if [ "$set" != photos ] && { [ ! -d "$dir" ] || [ "$(count "$dir")" -ne "$set" ]; }; then
        mkdir -p "$sets_dir"
        echo "making $set JPEGs in $dir ..."
        "$build_dir/bin/benchengine" make-set "$photos" "$set" "$dir" >/dev/null
    fi
    cases_var=CASES_$set
    if [ "$set" = photos ]; then
        cases=${!cases_var:-columns tint drag tilesize largest}
    else
        cases=${!cases_var:-columns tint}
    fi

    # The reference of the adding: a cold tesselon-cli mosaic of the same
    # pictures at the default options, its processor time (user + system).
    mkdir -p "$work/cli-cache"
    TIMEFORMAT='%U %S'
    cli_times=$( { time XDG_CACHE_HOME=$work/cli-cache "$cli" -q -o "$work/cli.jpg" "$background" -t "$dir" \
        >/dev/null 2>&1; } 2>&1)
    rm -rf "$work/cli-cache"
    cli_processor=$(awk -v t="$cli_times" 'BEGIN { split(t, v, " "); printf "%.2f", v[1] + v[2] }')

    echo
    echo "== $set: $(count "$dir") pictures; cases: $cases"
    rm -rf "$work/home"
    mkdir -p "$work/home"
    HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
        xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
        "$bench" "$background" "$dir" $cases 2>/dev/null | tee "$work/out.txt"
    awk -v cli="$cli_processor" '$1 == "add" {
            for (i = 1; i <= NF; ++i) if ($i == "processor") p = $(i + 1) + 0
            printf "add       processor %.1f s against a cold tesselon-cli %.1f s: %.2f\n", p, cli, p / cli
        }' "$work/out.txt"
done
