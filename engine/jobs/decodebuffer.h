#pragma once

#include <QImage>

// Memory that whole pictures are decoded into, one after the other: it
// grows to the largest picture and is reused, so that decoding many large
// pictures does not ask the system for fresh pages each time.
class DecodeBuffer
{
public:
    DecodeBuffer() = default;
    ~DecodeBuffer();
    DecodeBuffer(const DecodeBuffer &) = delete;
    DecodeBuffer &operator=(const DecodeBuffer &) = delete;
    DecodeBuffer(DecodeBuffer &&other) noexcept;

    // An image of `size` and `format` over this buffer, valid until the
    // next call or the buffer's end; a null image when memory runs out.
    QImage imageFor(const QSize &size, QImage::Format format);

    // At least `size` bytes of this buffer, valid as above; null when memory
    // runs out.
    uchar *bytes(size_t size);

private:
    uchar *data = nullptr;
    size_t capacity = 0;
};
