#!/usr/bin/env bash
# Installs what is needed, builds Tesselon and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DCMAKE_BUILD_TYPE=Release
exec "./${TESSELON_BUILD_DIR:-build}/bin/tesselon" "$@"
