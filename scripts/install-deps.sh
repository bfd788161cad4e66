#!/usr/bin/env bash
# Installs what Tesselon needs to build, run and test on Debian 12.
# Runs apt-get as root (through sudo when started by another user) and is
# quick when everything is already installed.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
    libqt5opengl5-dev libgl-dev libgl1-mesa-dri libglx-mesa0
    qt5-image-formats-plugins libjpeg-dev zlib1g-dev
    libxcb1-dev
    xvfb xauth x11-utils imagemagick
    fonts-dejavu-core fonts-liberation
    help2man man-db groff-base appstream desktop-file-utils bash-completion
    qttranslations5-l10n
    # Readers of HEIF, AVIF, JPEG XL and camera raw pictures for Qt, and the
    # encoders the tests make their sample pictures of those formats with.
    kimageformat-plugins libheif-examples libavif-bin webp libjxl-tools
    libdeflate-dev
)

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
