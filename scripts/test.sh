#!/usr/bin/env bash
# Installs what is needed, builds Tesselon with warnings as errors and
# assertions on, and runs every test. GUI tests need an X server: without a
# display they run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export TESSELON_BUILD_DIR=${TESSELON_BUILD_DIR:-build-tests}
bash scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSELON_WERROR=ON
jobs=$(nproc 2>/dev/null || echo 2)
run_tests=(ctest --test-dir "$TESSELON_BUILD_DIR" --output-on-failure -j "$jobs" "$@")
if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" "${run_tests[@]}"
else
    "${run_tests[@]}"
fi
