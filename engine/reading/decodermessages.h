#pragma once

#include <QString>
#include <QtGlobal>

// The notes that the picture decoders behind the toolkit's image readers
// print through its message handler about the files they read: libjpeg's
// warnings ("Premature end of JPEG file", "Corrupt JPEG data: ...", any
// message of libjpeg's own table) and libpng's warnings and errors. The
// program tells about the files it cannot read itself, naming them, so its
// message handlers drop these notes.
class DecoderMessages
{
public:
    static bool isDecoderNote(QtMsgType type, const QString &message);
};
