/*
 * Streams an image into a QIODevice as JPEG through libjpeg, one row at a time. write() builds the
 * row source and a heap destination; encode() gives libjpeg custom destination and error managers
 * and feeds it rows. The destination callbacks empty a 256 KiB buffer into the device. Any libjpeg
 * error, including a failed device write, leaves by longjmp from errorExit back to encode's
 * setjmp, which destroys the compressor and returns 1; write() then reports the device's message
 * if a write failed, otherwise libjpeg's.
 */
#include "jpegstreamwriter.h"

#include <QIODevice>

#include <csetjmp>
#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace {

const size_t OutputBufferBytes = 256 * 1024;

// libjpeg's destination: a buffer emptied into the device.
struct DeviceDestination {
    jpeg_destination_mgr manager;
    QIODevice *device;
    JOCTET buffer[OutputBufferBytes];
    // Set when the device refused bytes, so that write() can prefer the device's message.
    bool failed;
};

struct ErrorHandler {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void initDestination(j_compress_ptr info)
{
    auto *dest = reinterpret_cast<DeviceDestination *>(info->dest);
    dest->manager.next_output_byte = dest->buffer;
    dest->manager.free_in_buffer = OutputBufferBytes;
}

// libjpeg calls this only once the buffer is full, so the whole buffer is written.
boolean emptyOutputBuffer(j_compress_ptr info)
{
    auto *dest = reinterpret_cast<DeviceDestination *>(info->dest);
    if (dest->device->write(reinterpret_cast<const char *>(dest->buffer), qint64(OutputBufferBytes))
        != qint64(OutputBufferBytes)) {
        dest->failed = true;
        // Stops the encoder: libjpeg calls the error handler.
        ERREXIT(info, JERR_FILE_WRITE);
    }
    dest->manager.next_output_byte = dest->buffer;
    dest->manager.free_in_buffer = OutputBufferBytes;
    return TRUE;
}

void termDestination(j_compress_ptr info)
{
    auto *dest = reinterpret_cast<DeviceDestination *>(info->dest);
    // Only the bytes filled since the last emptying are left to write.
    const qint64 length = qint64(OutputBufferBytes - dest->manager.free_in_buffer);
    if (length > 0 && dest->device->write(reinterpret_cast<const char *>(dest->buffer), length) != length) {
        dest->failed = true;
        ERREXIT(info, JERR_FILE_WRITE);
    }
}

// Must not return: libjpeg expects error_exit never to come back.
void errorExit(j_common_ptr info)
{
    auto *handler = reinterpret_cast<ErrorHandler *>(info->err);
    (*info->err->format_message)(info, handler->message);
    std::longjmp(handler->jump, 1);
}

// Replaces libjpeg's printing of warnings with nothing.
void noOutput(j_common_ptr)
{
}

// The encoding itself; nothing with a destructor lives here, as an error
// leaves by longjmp. Returns 0 on success, 1 on failure.
int encode(const ImageRows &rows, DeviceDestination *dest, ErrorHandler *handler, uchar *line,
           int dotsPerInch, const WriteProgress *progress)
{
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&handler->manager);
    handler->manager.error_exit = errorExit;
    handler->manager.output_message = noOutput;
    // setjmp returns nonzero only when errorExit jumps back here.
    if (setjmp(handler->jump)) {
        jpeg_destroy_compress(&info);
        return 1;
    }
    jpeg_create_compress(&info);
    dest->manager.init_destination = initDestination;
    dest->manager.empty_output_buffer = emptyOutputBuffer;
    dest->manager.term_destination = termDestination;
    info.dest = &dest->manager;
    info.image_width = JDIMENSION(rows.width());
    info.image_height = JDIMENSION(rows.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // The JFIF density fields are 16 bits wide; values outside that range keep libjpeg's defaults.
    if (dotsPerInch > 0 && dotsPerInch <= 65535) {
        info.density_unit = 1; // dots per inch
        info.X_density = UINT16(dotsPerInch);
        info.Y_density = UINT16(dotsPerInch);
    }
    jpeg_set_quality(&info, JpegStreamWriter::Quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    JSAMPROW pointer[1] = {line};
    const qint64 total = rows.height();
    // About 200 progress reports: 1000 rows give step 5, reported at rows 5, 10, …, 1000; under
    // 200 rows give step 1.
    const int step = qMax(1, rows.height() / 200);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        rows.row(y, line);
        jpeg_write_scanlines(&info, pointer, 1);
        if (*progress && ((y + 1) % step == 0 || y + 1 == rows.height()))
            (*progress)(y + 1, total);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 0;
}

} // namespace

bool JpegStreamWriter::write(const QImage &image, QIODevice *device, int dotsPerInch,
                             const WriteProgress &progress, QString *cause)
{
    const ImageRows rows(image, ImageRows::Rgb);
    std::vector<uchar> line(size_t(rows.rowBytes()));
    auto *dest = new DeviceDestination;
    dest->device = device;
    dest->failed = false;
    ErrorHandler handler;
    handler.message[0] = '\0';
    const int result = encode(rows, dest, &handler, line.data(), dotsPerInch, &progress);
    // Read before the delete, as dest no longer exists after it.
    const bool failed = dest->failed;
    delete dest;
    if (result == 0)
        return true;
    *cause = failed ? device->errorString() : QString::fromLocal8Bit(handler.message);
    return false;
}
