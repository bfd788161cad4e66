#!/usr/bin/env bash
# Puts the photographs with faces that the crop tests use into FOLDER:
# astronaut.png and camera.png from Debian's python3-skimage package, taken
# from the package file (apt-get download, dpkg -x) without installing it.
# Quick when they are already there.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 FOLDER" >&2
    exit 1
fi
folder=$1
if [ -s "$folder/astronaut.png" ] && [ -s "$folder/camera.png" ]; then
    exit 0
fi
mkdir -p "$folder"
work=$(mktemp -d)
# apt-get downloads as its own user, who must be able to write there.
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download -qq python3-skimage >/dev/null)
dpkg -x "$work"/python3-skimage_*.deb "$work/unpacked"
data=$(find "$work/unpacked" -type d -path '*/skimage/data' | head -n 1)
cp "$data/astronaut.png" "$data/camera.png" "$folder/"
