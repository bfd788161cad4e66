#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// The name filters of the open dialogs, made from the picture formats the
// image readers know at run time: first "All pictures" with every suffix
// that can be read, then one filter per family of formats (JPEG, PNG,
// Bitmap, WebP, HEIF, AVIF, JPEG XL, TIFF, GIF, camera raw files) that has
// at least one readable suffix, then the remaining formats together. A
// format whose plug-in is missing is not listed.
class OpenImageFilters
{
public:
    // The filters for the readable formats `formats` (lower-case names as
    // QImageReader::supportedImageFormats() gives them), translated.
    static QStringList filters(const QList<QByteArray> &formats);

    // The filters for what QImageReader reads here.
    static QStringList filters();

    // The suffixes of the camera raw family.
    static QStringList cameraRawSuffixes();
};
