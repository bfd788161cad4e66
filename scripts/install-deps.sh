#!/usr/bin/env bash
# Installs what Tesselon needs on Debian 12: to build and run it, and with
# --tests also what only the tests use (the X server they run on, the tools
# that check an installation, the encoders of their sample pictures).
# Runs apt-get as root (through sudo when started by another user) and is
# quick when everything is already installed.
set -euo pipefail

with_tests=false
for argument in "$@"; do
    case $argument in
        --tests) with_tests=true ;;
        *) echo "usage: $0 [--tests]" >&2; exit 1 ;;
    esac
done

# Building and running the program and tesselon-cli.
packages=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
    libgl-dev libgl1-mesa-dri libglx-mesa0
    qt5-image-formats-plugins libjpeg-dev zlib1g-dev libdeflate-dev
    # The window manager's close request, read from the X connection.
    libxcb1-dev
    fonts-dejavu-core fonts-liberation qttranslations5-l10n
    # The manual pages, made at build time from each program's --help.
    help2man
    # Readers of HEIF, AVIF, JPEG XL and camera raw pictures for Qt.
    kimageformat-plugins
    # The face detector of the crop that keeps faces (dlib's frontal one).
    libdlib-dev
)

# npm fetches the zoomable web page's viewer (OpenSeadragon) when the build
# is configured: Debian's, unless the machine already has a Node.js with
# its own npm (which Debian's package would conflict with).
if ! command -v npm >/dev/null 2>&1; then
    packages+=(npm)
fi

if $with_tests; then
    packages+=(
        # The X server and window tools of the GUI tests.
        xvfb xauth x11-utils
        # What tst_install checks an installation with.
        man-db groff-base appstream desktop-file-utils bash-completion shared-mime-info
        # The encoders the tests make their sample pictures of the newer
        # formats with.
        libheif-examples libavif-bin webp libjxl-tools
        # Chinese and Japanese as a desktop shows them, for the page text
        # checks.
        fonts-noto-cjk
        # A private session bus for the Show in Folder test.
        dbus-daemon
        # The browser the zoomable web page is checked in (headless).
        chromium
    )
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
