#!/usr/bin/env bash
# Image hand-over benchmark: what the image view costs the GUI thread when it
# is given a new image many times a second, as the live mosaic page does.
# For the default mosaic (2000 x 1500), a large one held whole (4000 x 3000)
# and one held at a reduced level (12000 x 9000), in a 1280 x 800 view:
#   repaint   an update of the same image (the reference: drawing alone);
#   setImage  the whole upload (and reduction) in the call;
#   replace   replaceImage: the upload in slices from the event loop;
#   prepared  replaceImage with the reduced level made ahead (prepareLevel).
# Printed in ms, median and minimum over ROUNDS images (default 20): the
# longest gap between ticks of a 1 ms timer, the call itself, the time to the
# swap of the first frame showing the image, and the frames drawn for it.
#
# Usage: bench/viewupload/run.sh [BUILD_DIR]   (default build-bench, Release)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${1:-$source_dir/build-bench}
rounds=${ROUNDS:-20}

if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir" --target benchviewupload >/dev/null
for size in "2000 1500" "4000 3000" "12000 9000"; do
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
        "$build_dir/bin/benchviewupload" $size "$rounds" 2>/dev/null
done
