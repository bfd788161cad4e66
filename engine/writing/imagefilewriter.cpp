#include "imagefilewriter.h"

#include "bmpstreamwriter.h"
#include "jpegstreamwriter.h"
#include "pngstreamwriter.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>

namespace {

// Formats that store no transparency: their encoders drop the alpha channel
// and would show whatever colour lies under transparent pixels.
bool isOpaqueFormat(const QByteArray &format)
{
    return format == "jpg" || format == "jpeg" || format == "bmp"
            || format == "ppm" || format == "pgm" || format == "pbm";
}

// The largest side the JPEG encoder accepts.
const int MaxJpegSide = JpegStreamWriter::MaxSide;

enum class Encoder { Png, Jpeg, Bmp, Qt };

// Whether Qt's JPEG writer would store the image as grey: one channel, where
// ours always stores three.
bool isGreyForJpeg(const QImage &image)
{
    if (image.hasAlphaChannel())
        return false;
    switch (image.format()) {
    case QImage::Format_Grayscale8:
        return true;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8: {
        const QVector<QRgb> colours = image.colorTable();
        for (QRgb colour : colours)
            if (!qIsGray(colour))
                return false;
        return true;
    }
    default:
        return false;
    }
}

// Our own encoders take every image of 8 bits a channel; deeper images and
// other formats go to Qt's writers.
Encoder encoderFor(const QImage &image, const QByteArray &format)
{
    if (!ImageRows::fitsEightBits(image))
        return Encoder::Qt;
    if (format == "png")
        return Encoder::Png;
    if ((format == "jpg" || format == "jpeg") && !isGreyForJpeg(image))
        return Encoder::Jpeg;
    if (format == "bmp")
        return Encoder::Bmp;
    return Encoder::Qt;
}

// Passes the encoder's output on to a file. After the first failed write it
// takes the rest without writing and keeps the cause, so that the encoder
// ends normally (libjpeg and libpng print confusing notes of their own on a
// failing device) and the cause reaches the user as it was.
class FileSink : public QIODevice
{
public:
    FileSink(QFileDevice &file, const std::atomic_bool *cancel)
        : file(file), cancel(cancel)
    {
        open(QIODevice::WriteOnly);
    }

    bool failed = false;
    bool cancelled = false;
    int systemError = 0;
    QString message;

    // Records the failure of the last operation on the file.
    void fail()
    {
        if (failed)
            return;
        failed = true;
        systemError = errno;
        message = file.errorString();
    }

    // Encoders that go back to fill in a header move in the file too.
    bool seek(qint64 position) override
    {
        if (!failed && !file.seek(position))
            fail();
        return QIODevice::seek(position);
    }
    qint64 size() const override { return file.size(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        // The encoders hand their output over band by band: a cancel is
        // heard here, and the refused write stops the encoder.
        if (cancel && cancel->load())
            cancelled = true;
        if (cancelled)
            return -1;
        if (!failed && file.write(data, length) != length)
            fail();
        return length;
    }

private:
    QFileDevice &file;
    const std::atomic_bool *cancel;
};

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

bool ImageFileWriter::write(const QImage &image, const QString &filePath, QString *error,
                            int dotsPerInch, const WriteProgress &progress,
                            const std::atomic_bool *cancel)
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

    const bool jpeg = format == "jpg" || format == "jpeg";
    // The JPEG encoder refuses larger images; say so instead of failing
    // without a reason.
    if (jpeg && (image.width() > MaxJpegSide || image.height() > MaxJpegSide)) {
        *error = tr("Could not save \"%1\": the image is %2 x %3 pixels, larger than the JPEG "
                    "format allows (%4 pixels in each direction). Save it as PNG or BMP instead.")
                .arg(shownName, QString::number(image.width()), QString::number(image.height()),
                     QString::number(MaxJpegSide));
        return false;
    }

    const Encoder encoder = encoderFor(image, format);
    if (encoder == Encoder::Bmp && !BmpStreamWriter::fits(image)) {
        *error = tr("Could not save \"%1\": the image is %2 x %3 pixels, larger than a BMP file "
                    "holds. Save it as PNG instead.")
                .arg(shownName, QString::number(image.width()), QString::number(image.height()));
        return false;
    }

    // libpng, and so most programs, refuse to read larger PNG files.
    if (encoder == Encoder::Png
            && (image.width() > PngStreamWriter::MaxSide || image.height() > PngStreamWriter::MaxSide)) {
        *error = tr("Could not save \"%1\": the image is %2 x %3 pixels, larger than PNG readers "
                    "accept (%4 pixels in each direction). Save it as BMP instead.")
                .arg(shownName, QString::number(image.width()), QString::number(image.height()),
                     QString::number(PngStreamWriter::MaxSide));
        return false;
    }

    // No direct-write fallback: where no temporary file can be made beside
    // the target, the save fails rather than overwrite the target in place.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = writeFailure(shownName, 0, file.errorString());
        return false;
    }

    if (!writeTo(file, image, format, shownName, error, dotsPerInch, progress, cancel)) {
        file.cancelWriting();
        return false;
    }
    // The last moment a cancel can keep the file that was there.
    if (cancel && cancel->load()) {
        file.cancelWriting();
        *error = cancelledMessage(shownName);
        return false;
    }

    if (!file.commit()) {
        *error = writeFailure(shownName, 0, file.errorString());
        return false;
    }
    return true;
}

bool ImageFileWriter::writeTo(QFileDevice &file, const QImage &image, const QByteArray &format,
                              const QString &shownName, QString *error, int dotsPerInch,
                              const WriteProgress &progress, const std::atomic_bool *cancel)
{
    const Encoder encoder = encoderFor(image, format);
    // Only the formats Qt writes for us need a prepared copy.
    QImage prepared;
    if (encoder == Encoder::Qt) {
        prepared = image;
        if (isOpaqueFormat(format)) {
            flattenOntoWhite(prepared);
            if (prepared.isNull()) {
                *error = tr("Could not save \"%1\": there is not enough memory to prepare the "
                            "image for the %2 format.").arg(shownName, QString::fromLatin1(format).toUpper());
                return false;
            }
        }
        const int perMetre = qRound(dotsPerInch / 0.0254);
        prepared.setDotsPerMeterX(perMetre);
        prepared.setDotsPerMeterY(perMetre);
    }

    FileSink sink(file, cancel);
    QString encoderMessage;
    bool encoded = false;
    switch (encoder) {
    case Encoder::Png:
        encoded = PngStreamWriter::write(image, &sink, dotsPerInch, progress, &encoderMessage);
        break;
    case Encoder::Jpeg:
        encoded = JpegStreamWriter::write(image, &sink, dotsPerInch, progress, &encoderMessage);
        break;
    case Encoder::Bmp:
        encoded = BmpStreamWriter::write(image, &sink, dotsPerInch, progress, &encoderMessage);
        break;
    case Encoder::Qt: {
        QImageWriter writer(&sink, format);
        encoded = writer.write(prepared);
        if (!encoded && writer.error() != QImageWriter::UnknownError)
            encoderMessage = writer.errorString();
        break;
    }
    }
    // What is still buffered goes out now, while the cause of a failure can
    // still be told.
    if (sink.cancelled) {
        *error = cancelledMessage(shownName);
        return false;
    }
    if (!sink.failed && !file.flush())
        sink.fail();
    if (sink.failed) {
        // A failing device (full disk, lost drive) explains itself better
        // than the encoder.
        *error = writeFailure(shownName, sink.systemError, sink.message);
        return false;
    }
    if (!encoded) {
        // An encoder's own message is used when it gave one.
        if (!encoderMessage.isEmpty())
            *error = tr("Could not save \"%1\": %2").arg(shownName, encoderMessage);
        else
            *error = tr("Could not save \"%1\": the image could not be encoded in the %2 "
                        "format.").arg(shownName, QString::fromLatin1(format).toUpper());
        return false;
    }
    return true;
}

QString ImageFileWriter::cancelledMessage(const QString &shownName)
{
    return tr("Saving \"%1\" was cancelled.").arg(shownName);
}

QString ImageFileWriter::writeFailure(const QString &shownName, int systemError,
                                      const QString &deviceMessage)
{
    if (systemError == ENOSPC || deviceMessage == qt_error_string(ENOSPC))
        return tr("Could not save \"%1\": there is no space left on the device.").arg(shownName);
    // Some failures reach the device without a cause of their own.
    if (deviceMessage.isEmpty() || deviceMessage == QLatin1String("Unknown error"))
        return tr("Could not save \"%1\": the file could not be written.").arg(shownName);
    return tr("Could not save \"%1\": %2").arg(shownName, deviceMessage);
}
