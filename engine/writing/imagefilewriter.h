#pragma once

#include "imagerows.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileDevice>
#include <QImage>
#include <QString>

#include <atomic>

class QFileDevice;

// Writes an image file safely, for the program's save and for tesselon-cli.
// The format follows the file name's suffix, with the format's default
// settings. PNG, JPEG and BMP are written by encoders of our own, band by
// band: PNG on every core, and nothing is converted or flattened as a whole,
// so saving needs no second copy of the image. Every file records the
// resolution it prints at. The file is written under a temporary name in
// the target folder and renamed over the target only once complete, so a
// failed write neither leaves a partial file nor harms a file that was
// there. Formats without transparency (JPEG, BMP) receive the image laid
// over white, as it looks on screen, rather than the colours hidden under
// its transparent parts.
class ImageFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(ImageFileWriter)

public:
    // The resolution a mosaic prints at unless the user chose another, and
    // the range the user may choose from.
    static constexpr int DefaultDotsPerInch = 300;
    static constexpr int MinDotsPerInch = 1;
    static constexpr int MaxDotsPerInch = 10000;

    // True when the file was written. Otherwise `error` receives a message
    // for the user naming the file and the cause. The file records
    // `dotsPerInch`; `progress`, when given, hears how many rows are
    // written, from the calling thread. PNG, JPEG and BMP images of 8 bits a
    // channel are written row by row, without a copy of the whole image.
    // Once `cancel`, when given, is set (from any thread), the writing stops
    // at the next band of rows it hands to the file and fails: the target
    // stays as it was and no temporary file is left.
    static bool write(const QImage &image, const QString &filePath, QString *error,
                      int dotsPerInch = DefaultDotsPerInch,
                      const WriteProgress &progress = WriteProgress(),
                      const std::atomic_bool *cancel = nullptr);

    // Encodes `image` in `format` into the open `file`, recording
    // `dotsPerInch`, and flushes it. False when that failed; `error` then
    // names `shownName` and the cause, such as a full device, without the
    // encoder's own notes.
    static bool writeTo(QFileDevice &file, const QImage &image, const QByteArray &format,
                        const QString &shownName, QString *error,
                        int dotsPerInch = DefaultDotsPerInch,
                        const WriteProgress &progress = WriteProgress(),
                        const std::atomic_bool *cancel = nullptr);

    // The message for a file `shownName` that could not be written, from the
    // system's error number (0 when not known) and the device's message.
    static QString writeFailure(const QString &shownName, int systemError,
                                const QString &deviceMessage);

    // The message for a writing of `shownName` stopped through its cancel
    // flag.
    static QString cancelledMessage(const QString &shownName);

    // Lays the transparent parts of `image` over white, in place; the result
    // is opaque 32-bit RGB. Null when there was no memory for it.
    static void flattenOntoWhite(QImage &image);
};
