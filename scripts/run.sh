#!/usr/bin/env bash
# Installs what building and running need (not the test tools), builds
# Tesselon and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the program and the command-line tool: the tests are the test
# command's to build.
TESSELON_BUILD_TARGETS="tesselon tesselon-cli" bash scripts/build.sh -DCMAKE_BUILD_TYPE=Release
exec "./${TESSELON_BUILD_DIR:-build}/bin/tesselon" "$@"
