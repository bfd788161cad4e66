#pragma once

#include "montagesettings.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A saved project: what the user chose to make a mosaic of, so it can be
// made again another day. A small versioned JSON text (".tesselon"): the
// background's path, the tile list (each file with the folder it was added
// from, if any) and every option of the mosaic page with the resolution.
//
// Paths lying under the project file's folder are stored relative to it,
// so that the folder can be moved as a whole; all others are stored
// absolute. Reading never changes the record unless the whole file was
// understood: a damaged file, one too large or one of a newer version
// leaves it as it was.
class ProjectFile
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)

public:
    // The version written; files of a higher version are refused.
    static constexpr int Version = 1;
    // The largest file read: a list of a hundred thousand photos takes
    // about a tenth of this.
    static constexpr qint64 MaxFileBytes = qint64(32) << 20;
    // The suffix of project files, without the dot.
    static QString suffix() { return QStringLiteral("tesselon"); }
    // Whether `path` names a project file by its suffix.
    static bool isProjectName(const QString &path);

    // Absolute paths, '/'-separated. The background may be empty (none
    // chosen yet); tileFolders holds one entry per tile: the folder it was
    // added from, or an empty string for a file added alone.
    QString backgroundPath;
    QStringList tilePaths;
    QStringList tileFolders;
    // Every option; frameImage and useFrame follow from `frame` (set when
    // the record is read, where the program's frame masks are built in).
    MontageSettings settings;
    // The frame mask of the mosaic page, 1 (no frame) to FrameCount.
    int frame = 1;
    static constexpr int FrameCount = 9;
    int dotsPerInch = 300;

    // The JSON text of the record for a file at `projectPath`.
    QByteArray toJson(const QString &projectPath) const;
    // Takes the record from `json`, read from a file at `projectPath`.
    // False, changing nothing, when the text is not a project or is of a
    // newer version; `error` then says so for the user.
    bool fromJson(const QByteArray &json, const QString &projectPath, QString *error);

    // Reads the file at `path` (at most MaxFileBytes). False, changing
    // nothing, with a message for the user in `error`.
    bool load(const QString &path, QString *error);
    // Writes the file at `path` under a temporary name in its folder and
    // renames it over `path` only once complete: a failure leaves what was
    // there. False with a message for the user in `error`.
    bool save(const QString &path, QString *error) const;

    // The files named by the record that are not there (background first),
    // and the record without them. The message lists them for the user.
    QStringList missingFiles() const;
    void dropMissingFiles();
    static QString missingFilesMessage(const QString &projectPath, const QStringList &missing);

    // The frame mask of frame number `frame` (2 to FrameCount), as the
    // mosaic page and tesselon-cli load it.
    static QString frameResource(int frame);
    // Sets settings.frameImage and useFrame from `frame`; false when its
    // mask cannot be read (the settings then have no frame).
    bool loadFrame();

    // How a path is stored in a project at `projectFolder`, and back.
    static QString storedPath(const QString &absolutePath, const QString &projectFolder);
    static QString resolvedPath(const QString &stored, const QString &projectFolder);

    bool operator==(const ProjectFile &other) const;
    bool operator!=(const ProjectFile &other) const { return !(*this == other); }
};
