#!/usr/bin/env bash
# Configures and builds Tesselon into build/ (or $TESSELON_BUILD_DIR).
# Extra arguments go to the CMake configure step. $TESSELON_BUILD_TARGETS,
# when set, limits the build to those targets (space-separated).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${TESSELON_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
targets=()
if [ -n "${TESSELON_BUILD_TARGETS:-}" ]; then
    read -r -a names <<< "$TESSELON_BUILD_TARGETS"
    targets=(--target "${names[@]}")
fi
cmake --build "$build_dir" "${targets[@]}"
