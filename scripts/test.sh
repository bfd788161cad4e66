#!/usr/bin/env bash
# Installs what is needed, builds Tesselon with warnings as errors and
# assertions on, and runs every test. Then builds the engine's and the
# command line's tests and tesselon-cli again with AddressSanitizer and
# UndefinedBehaviorSanitizer (in $TESSELON_SANITIZE_BUILD_DIR, by default
# build-sanitize) and runs those tests there, where any report fails them.
# GUI tests need an X server: without a display they run under Xvfb. Extra
# arguments go to both ctest runs (for example -R tst_cli).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
export TESSELON_BUILD_DIR=${TESSELON_BUILD_DIR:-build-tests}
sanitize_dir=${TESSELON_SANITIZE_BUILD_DIR:-build-sanitize}
bash scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSELON_WERROR=ON
# The compiler's warnings are checked by the build above; instrumented code
# draws false ones from it.
TESSELON_BUILD_DIR=$sanitize_dir TESSELON_BUILD_TARGETS=tesselon_sanitized_suites \
    bash scripts/build.sh -DCMAKE_BUILD_TYPE=Debug -DTESSELON_SANITIZE=ON -DTESSELON_WERROR=OFF

jobs=$(nproc 2>/dev/null || echo 2)
with_display=()
if [ -z "${DISPLAY:-}" ]; then
    with_display=(xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX")
fi
status=0
"${with_display[@]}" ctest --test-dir "$TESSELON_BUILD_DIR" --output-on-failure -j "$jobs" "$@" || status=1
echo "Under AddressSanitizer and UndefinedBehaviorSanitizer:"
"${with_display[@]}" ctest --test-dir "$sanitize_dir" --output-on-failure -j "$jobs" "$@" || status=1
exit $status
