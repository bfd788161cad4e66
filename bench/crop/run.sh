#!/usr/bin/env bash
# Times the detail and face crops against the centre crop (see README.md).
# Usage: bash bench/crop/run.sh PHOTO_DIR [BUILD_DIR]
set -euo pipefail
photos=${1:?usage: run.sh PHOTO_DIR [BUILD_DIR]}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${2:-$source_dir/build-bench}
rounds=${ROUNDS:-3}
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target benchcrop >/dev/null
for count in ${COUNTS:-0 1000}; do
    if [ "$count" = 0 ]; then echo "== the photographs"; else echo "== $count variants of them"; fi
    "$build_dir/bin/benchcrop" "$photos" "$count" "$rounds"
done
