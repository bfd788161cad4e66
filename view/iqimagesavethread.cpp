#include "iqimagesavethread.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace {

// Formats that store no transparency: their encoders drop the alpha channel
// and would show whatever colour lies under transparent pixels.
bool isOpaqueFormat(const QByteArray &format)
{
    return format == "jpg" || format == "jpeg" || format == "bmp"
            || format == "ppm" || format == "pgm" || format == "pbm";
}

// `image` composed over a white background.
QImage flattenedOnWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

} // namespace

IQImageSaveThread::IQImageSaveThread(const QImage &image, const QString &filePath)
    : image(image)
    , filePath(filePath)
{
}

void IQImageSaveThread::run()
{
    QString error;
    const bool saved = save(&error);
    emit saveFinished(saved, error);
}

bool IQImageSaveThread::save(QString *error) const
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
    const int maxJpegSide = 65500;
    if ((format == "jpg" || format == "jpeg")
            && (image.width() > maxJpegSide || image.height() > maxJpegSide)) {
        *error = tr("Could not save \"%1\": the image is %2 x %3 pixels, larger than the JPEG "
                    "format allows (%4 pixels in each direction). Save it as PNG or BMP instead.")
                .arg(shownName, QString::number(image.width()), QString::number(image.height()),
                     QString::number(maxJpegSide));
        return false;
    }

    // Formats without transparency get the picture as it is seen on a white
    // page, not the colours hidden under its transparent parts.
    const QImage output = isOpaqueFormat(format) && image.hasAlphaChannel()
            ? flattenedOnWhite(image) : image;
    if (output.isNull()) {
        *error = tr("Could not save \"%1\": there is not enough memory to prepare the image "
                    "for the %2 format.").arg(shownName, suffix.toUpper());
        return false;
    }

    // No direct-write fallback: where no temporary file can be made beside
    // the target, the save fails rather than overwrite the target in place.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("Could not save \"%1\": %2").arg(shownName, file.errorString());
        return false;
    }

    QImageWriter writer(&file, format);
    if (!writer.write(output)) {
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
