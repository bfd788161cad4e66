#!/usr/bin/env bash
# Tile cache benchmark: builds tesselon-cli and benchcache in Release and
# runs them on a folder of photographs (default /work/photos).
#
# Usage: bench/cache/run.sh [PHOTO_DIR] [BUILD_DIR]   (ROUNDS=3 by default)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
photos=$(cd "${1:-/work/photos}" && pwd)
build_dir=${2:-$source_dir/build-bench}
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target tesselon-cli benchcache >/dev/null
"$build_dir/bin/benchcache" "$photos" "$build_dir/bin/tesselon-cli" "${ROUNDS:-3}"
