#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Looks at a picture file before anything decodes it, so that no file can
// hang the program or exhaust the machine: only regular files are opened
// (a FIFO or a device would block in open() or never end), and only
// pictures whose header promises a decoded size within the decoding budget
// are decoded (a few kilobytes can claim billions of pixels).
class ImageGuard
{
public:
    enum Verdict {
        Decodable,
        Missing,   // no such file, or it cannot be opened
        NotAFile,  // a folder, a FIFO, a device or a socket
        Damaged,   // no picture header a decoder understands
        TooLarge,  // decoded, it would exceed the decoding budget
        SizeUnknown // its decoder tells no size before decoding, nor can its header be read here
    };

    // The most pixels one picture may have, whatever the memory.
    static constexpr qint64 MaxPixels = 1000000000;

    // Checks the file at `path`; `size` receives the size stored in its
    // header (before any rotation it records) when it could be read: by its
    // decoder, or here (PictureHeader) for formats whose decoders tell none.
    // A header claiming more pixel data than the file can hold is Damaged.
    static Verdict check(const QString &path, QSize *size = nullptr);

    // Bytes one picture may take while it is read: the memory this process
    // can still take, less a working reserve, and never more than MaxPixels
    // pixels of 8 bytes (the decoded picture and its 32-bit copy).
    static qint64 decodeBudgetBytes();

    // The most memory reading a picture of `size` takes: the picture as
    // decoded into `format` (32-bit when not known), its conversion to 32
    // bits per pixel beside it unless it is decoded as RGB32 or premultiplied
    // ARGB32 (which the readers convert and scale in place), and
    // `decoderBytes` the decoder holds besides.
    static qint64 peakBytes(const QSize &size, QImage::Format format = QImage::Format_Invalid,
                            qint64 decoderBytes = 0);

    // Whether a picture of `size` stays within MaxPixels and its peakBytes()
    // within the decoding budget.
    static bool fitsBudget(const QSize &size, QImage::Format format = QImage::Format_Invalid,
                           qint64 decoderBytes = 0);

    // Reads the picture at `path` turned upright as it records, after
    // check() found it decodable; a null image otherwise or when decoding
    // fails. `verdict`, when given, receives check()'s verdict, or Damaged
    // when the pixels could not be decoded.
    static QImage read(const QString &path, Verdict *verdict = nullptr);

    // Why a file with `verdict` was not read, in English, for tesselon-cli.
    static QString reason(Verdict verdict, const QSize &size = QSize());
};
