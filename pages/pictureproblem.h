#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

// What keeps a picture file from being used, told to the user in one
// sentence that names the file: the tiles page marks such tiles with it and
// the background page says it when a picture cannot be opened. The checks
// read headers only, like ImageGuard, whose verdicts they refine.
class PictureProblem
{
    Q_DECLARE_TR_FUNCTIONS(PictureProblem)

public:
    enum Kind {
        None,          // a readable picture
        Missing,       // the file does not exist (any more)
        NotAFile,      // a folder, a FIFO or a device
        NoPermission,  // the file exists but may not be read
        NotAPicture,   // no picture header any reader understands
        Damaged,       // its header is fine, its pixels cannot be decoded
        TooLarge,      // decoded, it would exceed what this computer can hold
        Incomplete     // its end is missing; what is there can still be used
    };

    // Why `path` cannot be read, from its header (no pixel is decoded);
    // None when a reader should be able to decode it. `size` receives the
    // size its header states, when it states one.
    static Kind check(const QString &path, QSize *size = nullptr);

    // Whether the JPEG file `path` ends before its pictures does: its
    // markers are followed to the end of the file and no end-of-picture
    // marker comes. Files of other kinds, and ones that cannot be read, are
    // never incomplete.
    static bool isIncompleteJpeg(const QString &path);

    // Whether a file with `kind` still gives a picture.
    static bool isUsable(Kind kind) { return kind == None || kind == Incomplete; }

    // The sentence for the user: the file's name and what is wrong with it
    // ("“notes.jpg” is not a picture."); `size` is the size its header
    // states, for TooLarge. Empty for None.
    static QString describe(Kind kind, const QString &path, const QSize &size = QSize());
};
