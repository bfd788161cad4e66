#pragma once

// How a tile's picture is cut to its cell's shape. Every crop takes the
// largest window of the cell's shape that the picture holds (the picture
// scaled to cover the cell); they differ only in where that window lies.
enum TileCrop {
    CentreCrop = 0, // the middle of the picture
    DetailCrop = 1, // the part with the most detail and colour
    FacesCrop = 2   // the detected faces whole and as central as the shape allows;
                    // as DetailCrop where no face is found
};
