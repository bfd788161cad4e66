#include "imagefilewriter.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Formats that store no transparency: their encoders drop the alpha channel
// and would show whatever colour lies under transparent pixels.
bool isOpaqueFormat(const QByteArray &format)
{
    return format == "jpg" || format == "jpeg" || format == "bmp"
            || format == "ppm" || format == "pgm" || format == "pbm";
}

// The largest side the JPEG encoder accepts.
const int MaxJpegSide = 65500;

} // namespace

void ImageFileWriter::flattenOntoWhite(QImage &image)
{
    if (!image.hasAlphaChannel())
        return;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        if (!line) {
            image = QImage();
            return;
        }
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const uint alpha = uint(qAlpha(pixel));
            if (alpha == 255)
                continue;
            const auto blend = [alpha](int value) {
                return int((uint(value) * alpha + 255 * (255 - alpha) + 127) / 255);
            };
            line[x] = qRgb(blend(qRed(pixel)), blend(qGreen(pixel)), blend(qBlue(pixel)));
        }
    }
    // Every pixel is opaque now; say so without copying the pixels.
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

bool ImageFileWriter::write(QImage image, const QString &filePath, QString *error)
{
    const QString shownName = QDir::toNativeSeparators(filePath);
    if (image.isNull()) {
        *error = tr("Could not save \"%1\": there is no image to save.").arg(shownName);
        return false;
    }

    // The temporary file has a name of its own, so the format is taken from
    // the target's suffix here rather than left to the writer.
    const QString suffix = QFileInfo(filePath).suffix();
    const QByteArray format = suffix.toLower().toLatin1();
    if (suffix.isEmpty()) {
        *error = tr("Could not save \"%1\": the file name has no extension naming an image "
                    "format, such as .jpg, .png or .bmp.").arg(shownName);
        return false;
    }
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        *error = tr("Could not save \"%1\": the image format \"%2\" is not supported. "
                    "Use .jpg, .png or .bmp.").arg(shownName, suffix);
        return false;
    }

    // The JPEG encoder refuses larger images; say so instead of failing
    // without a reason.
    if ((format == "jpg" || format == "jpeg")
            && (image.width() > MaxJpegSide || image.height() > MaxJpegSide)) {
        *error = tr("Could not save \"%1\": the image is %2 x %3 pixels, larger than the JPEG "
                    "format allows (%4 pixels in each direction). Save it as PNG or BMP instead.")
                .arg(shownName, QString::number(image.width()), QString::number(image.height()),
                     QString::number(MaxJpegSide));
        return false;
    }

    if (isOpaqueFormat(format)) {
        flattenOntoWhite(image);
        if (image.isNull()) {
            *error = tr("Could not save \"%1\": there is not enough memory to prepare the image "
                        "for the %2 format.").arg(shownName, suffix.toUpper());
            return false;
        }
    }

    // No direct-write fallback: where no temporary file can be made beside
    // the target, the save fails rather than overwrite the target in place.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("Could not save \"%1\": %2").arg(shownName, file.errorString());
        return false;
    }

    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        // A failing device (full disk, lost drive) explains itself better
        // than the encoder; an encoder's own message is used when it gave one.
        if (file.error() != QFileDevice::NoError) {
            *error = tr("Could not save \"%1\": %2").arg(shownName, file.errorString());
        } else if (writer.error() != QImageWriter::UnknownError) {
            *error = tr("Could not save \"%1\": %2").arg(shownName, writer.errorString());
        } else {
            *error = tr("Could not save \"%1\": the image could not be encoded in the %2 "
                        "format.").arg(shownName, suffix.toUpper());
        }
        file.cancelWriting();
        return false;
    }

    if (!file.commit()) {
        *error = tr("Could not save \"%1\": %2").arg(shownName, file.errorString());
        return false;
    }
    return true;
}
