// tesselon-cli: makes a photo mosaic from the command line with the same
// engine, settings and random sequence as the first generation of the
// Tesselon window, so both give the same picture for the same inputs.

#include "imagefilewriter.h"
#include "montageproject.h"
#include "montagesettings.h"
#include "progressreport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <cstdio>

namespace {

enum ExitCode {
    Written = 0,
    BadArguments = 1,
    NoInput = 2,
    NotMade = 3
};

void printLine(const QString &text)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    std::fflush(stderr);
}

int fail(ExitCode code, const QString &message)
{
    printLine(QStringLiteral("tesselon-cli: ") + message);
    return code;
}

// Reads an integer option within [low, high]; false with a message otherwise.
bool readNumber(const QCommandLineParser &parser, const QCommandLineOption &option,
                const QString &name, int low, int high, int &value, QString &error)
{
    if (!parser.isSet(option))
        return true;
    const QString text = parser.value(option);
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < low || number > high) {
        error = QStringLiteral("%1 must be a whole number from %2 to %3, not '%4'")
                    .arg(name).arg(low).arg(high).arg(text);
        return false;
    }
    value = number;
    return true;
}

// Whether the output file's suffix names a format the mosaic is written in.
bool hasMosaicSuffix(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")
           || suffix == QLatin1String("png") || suffix == QLatin1String("bmp");
}

// Every picture file of `dir` that the image readers know, sorted by name.
QStringList picturesIn(const QDir &dir)
{
    QStringList filters;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    QStringList paths;
    const QStringList names = dir.entryList(filters, QDir::Files, QDir::Name);
    for (const QString &name : names)
        paths << dir.filePath(name);
    return paths;
}

// Drops the decoder's notes about harmless oddities in picture files (such
// as libpng's complaints about colour profiles); everything else goes on to
// Qt's own handler.
QtMessageHandler defaultHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("libpng warning:")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    defaultHandler = qInstallMessageHandler(messageHandler);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tesselon-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSELON_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a photo mosaic of BACKGROUND from the TILE pictures, as Tesselon does."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the mosaic to FILE (required; .jpg, .jpeg, .png or .bmp)."),
        QStringLiteral("FILE"));
    const QCommandLineOption tilesDirOption({QStringLiteral("t"), QStringLiteral("tiles-dir")},
        QStringLiteral("Add every picture file of DIR, sorted by name, after the TILE arguments."),
        QStringLiteral("DIR"));
    const QCommandLineOption columnsOption({QStringLiteral("c"), QStringLiteral("columns")},
        QStringLiteral("Number of tile columns, 20 to 200 (default 100; fewer than 60 give 60)."),
        QStringLiteral("N"));
    const QCommandLineOption tileSizeOption({QStringLiteral("s"), QStringLiteral("tile-size")},
        QStringLiteral("Width and height of a tile in pixels, 10 to 140 (default 20)."),
        QStringLiteral("N"));
    const QCommandLineOption modeOption({QStringLiteral("m"), QStringLiteral("mode")},
        QStringLiteral("Layout: tile (a straight grid, the default) or interlace (every other row shifted half a tile)."),
        QStringLiteral("MODE"));
    const QCommandLineOption frameOption({QStringLiteral("f"), QStringLiteral("frame")},
        QStringLiteral("Frame mask 1 to 9 (default 1, no frame)."), QStringLiteral("N"));
    const QCommandLineOption noMatchOption(QStringLiteral("no-match-color"),
        QStringLiteral("Do not tint the tiles towards the colours of the background."));
    const QCommandLineOption dpiOption(QStringLiteral("dpi"),
        QStringLiteral("Resolution recorded in the file, in dots per inch, 1 to 10000 (default 300): "
                       "the mosaic prints at its width in pixels / N inches."),
        QStringLiteral("N"));
    const QCommandLineOption quietOption({QStringLiteral("q"), QStringLiteral("quiet")},
        QStringLiteral("Show no progress."));
    parser.addOptions({outputOption, tilesDirOption, columnsOption, tileSizeOption, modeOption,
                       frameOption, noMatchOption, dpiOption, quietOption});
    parser.addPositionalArgument(QStringLiteral("BACKGROUND"),
                                 QStringLiteral("The picture the mosaic shows."));
    parser.addPositionalArgument(QStringLiteral("TILE"), QStringLiteral("Pictures to use as tiles."),
                                 QStringLiteral("[TILE...]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(BadArguments, parser.errorText());
    if (parser.isSet(helpOption))
        parser.showHelp(Written);
    if (parser.isSet(versionOption))
        parser.showVersion();

    // Settings: the defaults of a first generation, changed by the options.
    MontageSettings settings;
    QString error;
    if (!readNumber(parser, columnsOption, QStringLiteral("--columns"), 20, 200,
                    settings.columnCount, error)
        || !readNumber(parser, tileSizeOption, QStringLiteral("--tile-size"), 10, 140,
                       settings.tileWidth, error))
        return fail(BadArguments, error);
    settings.tileHeight = settings.tileWidth;
    int frame = 1;
    if (!readNumber(parser, frameOption, QStringLiteral("--frame"), 1, 9, frame, error))
        return fail(BadArguments, error);
    if (parser.isSet(modeOption)) {
        const QString mode = parser.value(modeOption).toLower();
        if (mode == QLatin1String("tile"))
            settings.mode = Tile;
        else if (mode == QLatin1String("interlace"))
            settings.mode = Interlace;
        else
            return fail(BadArguments, QStringLiteral("--mode must be tile or interlace, not '%1'")
                                          .arg(parser.value(modeOption)));
    }
    settings.matchColor = !parser.isSet(noMatchOption);
    int dotsPerInch = ImageFileWriter::DefaultDotsPerInch;
    if (!readNumber(parser, dpiOption, QStringLiteral("--dpi"), ImageFileWriter::MinDotsPerInch,
                    ImageFileWriter::MaxDotsPerInch, dotsPerInch, error))
        return fail(BadArguments, error);
    if (frame > 1) {
        const QString resource = QStringLiteral(":/Frame/res/frame_%1.png").arg(frame);
        settings.frameImage = QImage(resource).convertToFormat(QImage::Format_ARGB32);
        if (settings.frameImage.isNull())
            return fail(NotMade, QStringLiteral("frame %1 is missing from this build").arg(frame));
        settings.useFrame = 1;
    }

    const QString output = parser.value(outputOption);
    if (output.isEmpty())
        return fail(BadArguments, QStringLiteral("no output file given (-o FILE)"));
    if (!hasMosaicSuffix(output))
        return fail(BadArguments, QStringLiteral("cannot tell the format of '%1': "
                                                 "name it .jpg, .jpeg, .png or .bmp").arg(output));

    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return fail(BadArguments, QStringLiteral("no background picture given"));
    const QString backgroundPath = arguments.takeFirst();
    QStringList tiles = arguments;
    if (parser.isSet(tilesDirOption)) {
        const QString dirPath = parser.value(tilesDirOption);
        const QDir dir(dirPath);
        if (dirPath.isEmpty() || !dir.exists())
            return fail(BadArguments, QStringLiteral("tiles folder '%1' does not exist").arg(dirPath));
        tiles << picturesIn(dir);
    }

    const bool quiet = parser.isSet(quietOption);
    // The background is read during the composition, while the tiles load;
    // only its header is checked now.
    MontageProject *project = MontageProject::instance();
    QString readError;
    if (!project->setBackgroundFile(backgroundPath, &readError))
        return fail(NoInput, QStringLiteral("cannot read the background '%1': %2").arg(backgroundPath, readError));
    if (tiles.isEmpty())
        return fail(NoInput, QStringLiteral("no tile given: name tile pictures or a folder with -t DIR"));
    if (!quiet) {
        for (const QString &tile : qAsConst(tiles)) {
            if (!QImageReader(tile).canRead())
                printLine(QStringLiteral("tesselon-cli: warning: cannot read the tile '%1'; "
                                         "it shows as a white tile").arg(tile));
        }
    }
    project->setTilePaths(tiles);

    QImage mosaic;
    {
        ProgressReport report(stderr);
        MontageProgress progress;
        if (!quiet)
            progress = [&report](qint64 done, qint64 total) { report.update(done, total); };
        project->compose(settings, mosaic, progress);
    }
    if (mosaic.isNull()) {
        const MontageGeometry geometry = project->geometry(settings);
        const QString size = QStringLiteral("%1 x %2").arg(geometry.width).arg(geometry.height);
        switch (project->lastFailure()) {
        case MontageProject::NoBackground:
            return fail(NoInput, QStringLiteral("cannot read the background '%1': the picture is damaged")
                                     .arg(backgroundPath));
        case MontageProject::TooLargeForImageFile:
            return fail(NotMade, QStringLiteral("cannot make the mosaic of %1 pixels: "
                                                "an image file holds at most 65535 pixels a side").arg(size));
        case MontageProject::TooLargeForMemory:
            return fail(NotMade, QStringLiteral("cannot make the mosaic of %1 pixels: "
                                                "not enough memory").arg(size));
        default:
            return fail(NotMade, QStringLiteral("cannot make the mosaic of %1 pixels").arg(size));
        }
    }

    if (!quiet)
        printLine(QStringLiteral("Writing %1").arg(output));
    // The same writer as the program's Save As: the same pixels in the file,
    // and never a partial file. A giant mosaic takes a while to write: a
    // terminal sees how far it has come.
    QString writeError;
    bool written;
    {
        ProgressReport report(stderr, "Saving", true);
        WriteProgress progress;
        if (!quiet)
            progress = [&report](qint64 done, qint64 total) { report.update(done, total); };
        written = ImageFileWriter::write(mosaic, output, &writeError, dotsPerInch, progress);
    }
    if (!written)
        return fail(NotMade, writeError);
    return Written;
}
