/*
 * Keeps one malloc'd block that grows to the largest request and is handed out either as raw bytes
 * or as a QImage over it. A moved-from buffer holds null, so its destructor frees nothing.
 */
#include "decodebuffer.h"

#include <cstdlib>
#include <limits>

DecodeBuffer::~DecodeBuffer()
{
    std::free(data);
}

DecodeBuffer::DecodeBuffer(DecodeBuffer &&other) noexcept
    : data(other.data)
    , capacity(other.capacity)
{
    other.data = nullptr;
    other.capacity = 0;
}

QImage DecodeBuffer::imageFor(const QSize &size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return QImage();
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Each line is padded to 32 bits: 10 pixels at 24 bits give (240 + 31) / 32 * 4 = 32 bytes.
    const qint64 lineBytes = (qint64(size.width()) * depth + 31) / 32 * 4;
    const qint64 total = lineBytes * size.height();
    if (lineBytes > std::numeric_limits<int>::max())
        return QImage();
    if (!bytes(size_t(total)))
        return QImage();
    return QImage(data, size.width(), size.height(), int(lineBytes), format);
}

uchar *DecodeBuffer::bytes(size_t size)
{
    // The buffer never shrinks. A failed malloc leaves the capacity at 0, so the next call tries
    // again.
    if (size > capacity) {
        std::free(data);
        data = static_cast<uchar *>(std::malloc(size));
        capacity = data ? size : 0;
    }
    return data;
}
