#include "decodermessages.h"

#include <QVector>

#include <cstdio> // before jpeglib.h, which needs FILE

#include <jpeglib.h>

namespace {

// The fixed text of each message in libjpeg's own table: the text before
// its first conversion, with whether that is the whole message.
struct JpegMessage
{
    QString text;
    bool whole = false;
};

QVector<JpegMessage> jpegMessages()
{
    QVector<JpegMessage> messages;
    jpeg_error_mgr errors;
    jpeg_std_error(&errors);
    for (int code = 1; code <= errors.last_jpeg_message; ++code) {
        const char *format = errors.jpeg_message_table[code];
        if (!format)
            continue;
        const QString text = QString::fromLatin1(format);
        const int conversion = text.indexOf(QLatin1Char('%'));
        JpegMessage message;
        message.whole = conversion < 0;
        message.text = message.whole ? text : text.left(conversion);
        // A text too short to tell it from other messages is left alone.
        if (message.text.size() >= 8)
            messages.append(message);
    }
    return messages;
}

} // namespace

bool DecoderMessages::isDecoderNote(QtMsgType type, const QString &message)
{
    if (type != QtWarningMsg)
        return false;
    if (message.startsWith(QLatin1String("libpng warning:")) || message.startsWith(QLatin1String("libpng error:")))
        return true;
    static const QVector<JpegMessage> messages = jpegMessages();
    for (const JpegMessage &known : messages) {
        if (known.whole ? message == known.text : message.startsWith(known.text))
            return true;
    }
    return false;
}
