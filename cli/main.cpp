// tesselon-cli: makes a photo mosaic from the command line with the same
// engine, settings and random sequence as the first generation of the
// Tesselon window, so both give the same picture for the same inputs.

#include "decodermessages.h"
#include "localfilename.h"
#include "folderlisting.h"
#include "imagefilewriter.h"
#include "imageguard.h"
#include "montageproject.h"
#include "montagetilelist.h"
#include "montagesettings.h"
#include "progressreport.h"
#include "projectfile.h"
#include "tilecrop.h"
#include "tilelibrary.h"
#include "tileshape.h"
#include "zoomablepagewriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// Every picture file of `dir` that the image readers know, and of its
// subfolders when `recursive`, in the order the window adds a folder in.
QStringList picturesIn(const QString &dir, bool recursive)
{
    QStringList suffixes;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        suffixes << QString::fromLatin1(format).toLower();
    FolderListing listing(suffixes);
    listing.setRecursive(recursive);
    listing.setNameCodec(&LocalFileName::encode, &LocalFileName::decode);
    return listing.list(dir);
}

// A file name as the messages show it.
QString shown(const QString &name)
{
    return LocalFileName::shown(name);
}

// Writes `output` through `write`. A name with bytes the locale's encoding
// cannot express is written under a plain temporary name (ending in
// `suffix`) in the same folder first and then renamed, so it is never
// written in part either.
bool writeUnderAnyName(const QString &output, const QString &suffix, QString *error,
                       const std::function<bool(const QString &, QString *)> &write)
{
    if (!LocalFileName::hasRawBytes(output))
        return write(output, error);
    const int slash = output.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : output.left(slash);
    const QString temporary = LocalFileName::openable(folder)
        + QStringLiteral("/.tesselon-cli-%1.").arg(QCoreApplication::applicationPid()) + suffix;
    if (LocalFileName::hasRawBytes(temporary)) {
        *error = QStringLiteral("Could not save \"%1\": the folder cannot be opened.").arg(shown(output));
        return false;
    }
    if (!write(temporary, error)) {
        error->replace(QDir::toNativeSeparators(temporary), shown(output));
        return false;
    }
    QString reason;
    if (!LocalFileName::rename(temporary, output, &reason)) {
        QFile::remove(temporary);
        *error = QStringLiteral("Could not save \"%1\": %2").arg(shown(output), reason);
        return false;
    }
    return true;
}

// Writes the mosaic to `output`, in the format its suffix names.
bool writeMosaic(const QImage &mosaic, const QString &output, QString *error, int dotsPerInch,
                 const WriteProgress &progress)
{
    return writeUnderAnyName(output, QFileInfo(output).suffix(), error,
                             [&](const QString &name, QString *writeError) {
                                 return ImageFileWriter::write(mosaic, name, writeError, dotsPerInch, progress);
                             });
}

// Writes the list of which tile each cell shows to `output` (CSV).
bool writeTileList(const MontagePlacement &placement, const QString &output, const QStringList &names,
                   QString *error)
{
    return writeUnderAnyName(output, QStringLiteral("csv"), error,
                             [&](const QString &name, QString *writeError) {
                                 return MontageTileList::write(placement, name, writeError, names);
                             });
}

// Drops the decoders' notes about harmless oddities in picture files (such
// as libpng's complaints about colour profiles, or libjpeg's "Premature end
// of JPEG file") and about files the program reports itself; everything
// else goes on to Qt's own handler.
QtMessageHandler defaultHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // libpng's and libjpeg's own notes; a picture the decoder gives up on is
    // named by the program itself.
    if (DecoderMessages::isDecoderNote(type, message))
        return;
    // A thread the system refuses is handled (see prepareThreadPool).
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error")))
        return;
    defaultHandler(type, context, message);
}

// The threads the system counts for this process, or 0 where it does not tell.
int threadsOfProcess()
{
#ifdef Q_OS_LINUX
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
#else
    return 0;
#endif
}

// Qt's image conversions and smooth scaling hand parts of a large image to
// the global thread pool and wait for them; a pool thread the system refuses
// to create (a limit on the user's processes, or on memory for its stack)
// leaves that wait without end. So the threads the system allows, up to one
// per core, are counted first and the pool keeps exactly those for good;
// the composition's own workers then run on whatever threads remain, at
// least the calling one. Returns the number of pool threads.
int prepareThreadPool()
{
    // Shared by the waiting threads, which may still be leaving its
    // semaphore when this function has returned.
    struct Gate
    {
        QSemaphore started;
        QSemaphore leave;
    };
    const auto gate = std::make_shared<Gate>();
    const auto waitHere = [gate] {
        gate->started.release();
        gate->leave.acquire();
    };
    const int wanted = qMax(QThread::idealThreadCount(), 1);
    const int threadsBefore = threadsOfProcess();
    std::vector<std::unique_ptr<QThread>> probes;
    for (int i = 0; i < wanted; ++i) {
        std::unique_ptr<QThread> thread(QThread::create(waitHere));
        thread->start();
        if (!thread->isRunning() && !thread->isFinished())
            break;
        probes.push_back(std::move(thread));
    }
    const int allowed = int(probes.size());
    gate->started.acquire(allowed);
    gate->leave.release(allowed);
    for (const std::unique_ptr<QThread> &thread : probes)
        thread->wait();
    if (allowed == 0)
        return 0;
    // A thread that has finished may count against the system's limit for a
    // moment longer: the pool's threads are created once it no longer does.
    for (int i = 0; i < 5000 && threadsBefore > 0 && threadsOfProcess() > threadsBefore; ++i)
        QThread::usleep(1000);

    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(allowed);
    for (int i = 0; i < allowed; ++i)
        pool->start(QRunnable::create(waitHere));
    gate->started.acquire(allowed);
    gate->leave.release(allowed);
    return allowed;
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
        QStringLiteral("Write the mosaic to FILE (required; .jpg, .jpeg, .png or .bmp), or with --web "
                       "or a name ending in / as a zoomable web page into the folder FILE."),
        QStringLiteral("FILE"));
    const QCommandLineOption webOption(QStringLiteral("web"),
        QStringLiteral("Write the mosaic as a zoomable web page: the folder named by -o, with index.html, "
                       "a Deep Zoom image pyramid and the viewer, which opens in any browser from the folder "
                       "or a web server and names the photo under the pointer."));
    const QCommandLineOption tilesDirOption({QStringLiteral("t"), QStringLiteral("tiles-dir")},
        QStringLiteral("Add every picture file of DIR and of its subfolders after the TILE arguments: "
                       "a folder's own pictures sorted by name, then each subfolder in turn."),
        QStringLiteral("DIR"));
    const QCommandLineOption noRecurseOption(QStringLiteral("no-recurse"),
        QStringLiteral("With -t: read DIR alone, not its subfolders."));
    const QCommandLineOption columnsOption({QStringLiteral("c"), QStringLiteral("columns")},
        QStringLiteral("Number of tile columns, 20 to 200 (default 100; fewer than 60 give 60)."),
        QStringLiteral("N"));
    const QCommandLineOption tileSizeOption({QStringLiteral("s"), QStringLiteral("tile-size")},
        QStringLiteral("Width of a tile in pixels, 10 to 140 (default 20); its height follows the tile shape."),
        QStringLiteral("N"));
    const QCommandLineOption tileShapeOption(QStringLiteral("tile-shape"),
        QStringLiteral("Proportions of a tile, width:height: square (the default), 4:3, 3:2, 16:9, 3:4, 2:3, "
                       "9:16, or auto (the shape most of the tile pictures have)."),
        QStringLiteral("SHAPE"));
    const QCommandLineOption cropOption(QStringLiteral("crop"),
        QStringLiteral("How each tile picture is cut to its tile's shape: center (its middle, the default), "
                       "detail (the part with the most detail and colour) or faces (keeps the faces it "
                       "finds, else as detail)."),
        QStringLiteral("HOW"));
    const QCommandLineOption modeOption({QStringLiteral("m"), QStringLiteral("mode")},
        QStringLiteral("Layout: tile (a straight grid, the default) or interlace (every other row shifted half a tile)."),
        QStringLiteral("MODE"));
    const QCommandLineOption frameOption({QStringLiteral("f"), QStringLiteral("frame")},
        QStringLiteral("Frame mask 1 to 9 (default 1, no frame)."), QStringLiteral("N"));
    const QCommandLineOption noMatchOption(QStringLiteral("no-match-color"),
        QStringLiteral("Do not tint the tiles towards the colours of the background."));
    const QCommandLineOption chooseOption(QStringLiteral("choose"),
        QStringLiteral("How tiles are chosen: random (the default) or color (the tile whose colours fit the cell best)."),
        QStringLiteral("HOW"));
    const QCommandLineOption tintStrengthOption(QStringLiteral("tint-strength"),
        QStringLiteral("How much of the colour tint is applied, 0 to 100 percent (default 100)."),
        QStringLiteral("N"));
    const QCommandLineOption repeatDistanceOption(QStringLiteral("repeat-distance"),
        QStringLiteral("With --choose color: least distance in cells between two uses of a tile, 1 to 20 (default %1).")
            .arg(MontageSettings::DefaultRepeatDistance),
        QStringLiteral("N"));
    const QCommandLineOption maxUsesOption(QStringLiteral("max-uses"),
        QStringLiteral("With --choose color: most cells one tile may fill, 0 to 100000, 0 for no limit (default 0)."),
        QStringLiteral("N"));
    const QCommandLineOption dpiOption(QStringLiteral("dpi"),
        QStringLiteral("Resolution recorded in the file, in dots per inch, 1 to 10000 (default 300): "
                       "the mosaic prints at its width in pixels / N inches."),
        QStringLiteral("N"));
    const QCommandLineOption tileListOption(QStringLiteral("tile-list"),
        QStringLiteral("Also write which tile each cell shows to FILE, as CSV: row, column, x, y, width, "
                       "height (in mosaic pixels) and the tile's absolute path, one line per cell."),
        QStringLiteral("FILE"));
    const QCommandLineOption quietOption({QStringLiteral("q"), QStringLiteral("quiet")},
        QStringLiteral("Show no progress."));
    parser.addOptions({outputOption, webOption, tilesDirOption, noRecurseOption, columnsOption, tileSizeOption,
                       tileShapeOption, cropOption, modeOption,
                       frameOption, noMatchOption, chooseOption, tintStrengthOption,
                       repeatDistanceOption, maxUsesOption, dpiOption, tileListOption, quietOption});
    const QCommandLineOption noCacheOption(QStringLiteral("no-cache"),
        QStringLiteral("Neither read nor write the tile cache: decode every tile."));
    parser.addOption(noCacheOption);
    const QCommandLineOption projectOption(QStringLiteral("project"),
        QStringLiteral("Take the background, the tiles and every option from the project FILE saved by "
                       "Tesselon; the options given here override the project's, a BACKGROUND given "
                       "replaces its background, and TILE arguments or -t replace its tiles."),
        QStringLiteral("FILE"));
    parser.addOption(projectOption);
    const QCommandLineOption useEveryTileOption(QStringLiteral("use-every-tile"),
        QStringLiteral("With --choose color: every tile fills at least one cell, the one where it fits best, "
                       "when the mosaic has at least as many whole cells as tiles; with fewer, every cell "
                       "a different tile."));
    parser.addOption(useEveryTileOption);
    parser.addPositionalArgument(QStringLiteral("BACKGROUND"),
                                 QStringLiteral("The picture the mosaic shows."));
    parser.addPositionalArgument(QStringLiteral("TILE"), QStringLiteral("Pictures to use as tiles."),
                                 QStringLiteral("[TILE...]"));

    // File names exactly as the file system holds them.
    if (!parser.parse(LocalFileName::arguments(argc, argv)))
        return fail(BadArguments, parser.errorText());
    if (parser.isSet(helpOption))
        parser.showHelp(Written);
    if (parser.isSet(versionOption))
        parser.showVersion();

    // Settings: the defaults of a first generation, or the project's,
    // changed by the options given.
    ProjectFile projectFile;
    const bool hasProject = parser.isSet(projectOption);
    QString error;
    if (hasProject) {
        const QString projectPath = parser.value(projectOption);
        if (!projectFile.load(LocalFileName::openable(projectPath), &error))
            return fail(NoInput, error);
    }
    MontageSettings settings = projectFile.settings;
    if (!readNumber(parser, columnsOption, QStringLiteral("--columns"), 20, 200,
                    settings.columnCount, error)
        || !readNumber(parser, tileSizeOption, QStringLiteral("--tile-size"), 10, 140,
                       settings.tileWidth, error))
        return fail(BadArguments, error);
    if (parser.isSet(tileShapeOption)
        && !TileShapes::fromName(parser.value(tileShapeOption), settings.tileShape))
        return fail(BadArguments, QStringLiteral("--tile-shape must be square, 4:3, 3:2, 16:9, 3:4, 2:3, 9:16 "
                                                 "or auto, not '%1'").arg(parser.value(tileShapeOption)));
    if (parser.isSet(cropOption)) {
        const QString crop = parser.value(cropOption).toLower();
        if (crop == QLatin1String("center") || crop == QLatin1String("centre"))
            settings.crop = CentreCrop;
        else if (crop == QLatin1String("detail"))
            settings.crop = DetailCrop;
        else if (crop == QLatin1String("faces"))
            settings.crop = FacesCrop;
        else
            return fail(BadArguments, QStringLiteral("--crop must be center, detail or faces, not '%1'")
                                          .arg(parser.value(cropOption)));
    }
    int frame = projectFile.frame;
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
    if (parser.isSet(noMatchOption))
        settings.matchColor = false;
    if (parser.isSet(chooseOption)) {
        const QString choice = parser.value(chooseOption).toLower();
        if (choice == QLatin1String("random"))
            settings.tileChoice = RandomChoice;
        else if (choice == QLatin1String("color") || choice == QLatin1String("colour"))
            settings.tileChoice = ColorChoice;
        else
            return fail(BadArguments, QStringLiteral("--choose must be random or color, not '%1'")
                                          .arg(parser.value(chooseOption)));
    }
    if (!readNumber(parser, tintStrengthOption, QStringLiteral("--tint-strength"), 0, 100,
                    settings.tintStrength, error)
        || !readNumber(parser, repeatDistanceOption, QStringLiteral("--repeat-distance"), 1, 20,
                       settings.repeatDistance, error)
        || !readNumber(parser, maxUsesOption, QStringLiteral("--max-uses"), 0, 100000,
                       settings.maxUses, error))
        return fail(BadArguments, error);
    // Placing every tile is a promise random choice cannot keep: refused
    // rather than ignored.
    // (A project's own setting does nothing with random choice, as in the
    // window.)
    if (parser.isSet(useEveryTileOption))
        settings.useEveryTile = true;
    if (parser.isSet(useEveryTileOption) && settings.tileChoice != ColorChoice)
        return fail(BadArguments, QStringLiteral("--use-every-tile needs --choose color"));
    int dotsPerInch = hasProject ? projectFile.dotsPerInch : ImageFileWriter::DefaultDotsPerInch;
    if (!readNumber(parser, dpiOption, QStringLiteral("--dpi"), ImageFileWriter::MinDotsPerInch,
                    ImageFileWriter::MaxDotsPerInch, dotsPerInch, error))
        return fail(BadArguments, error);
    if (frame > 1) {
        const QString resource = QStringLiteral(":/Frame/res/frame_%1.png").arg(frame);
        settings.frameImage = QImage(resource).convertToFormat(QImage::Format_ARGB32);
        if (settings.frameImage.isNull())
            return fail(NotMade, QStringLiteral("frame %1 is missing from this build").arg(frame));
        settings.useFrame = 1;
    } else {
        settings.useFrame = 0;
        settings.frameImage = QImage();
    }

    const QString output = parser.value(outputOption);
    if (output.isEmpty())
        return fail(BadArguments, QStringLiteral("no output file given (-o FILE)"));
    const bool webPage = parser.isSet(webOption) || output.endsWith(QLatin1Char('/'));
    if (webPage && LocalFileName::hasRawBytes(output))
        return fail(BadArguments, QStringLiteral("cannot write a web page to '%1': name its folder "
                                                 "in the locale's encoding").arg(shown(output)));
    if (!webPage && !hasMosaicSuffix(output))
        return fail(BadArguments, QStringLiteral("cannot tell the format of '%1': "
                                                 "name it .jpg, .jpeg, .png or .bmp").arg(shown(output)));

    const QString tileList = parser.value(tileListOption);
    if (parser.isSet(tileListOption) && tileList.isEmpty())
        return fail(BadArguments, QStringLiteral("no file given for --tile-list"));

    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty() && (!hasProject || projectFile.backgroundPath.isEmpty()))
        return fail(BadArguments, QStringLiteral("no background picture given"));
    const QString backgroundPath = arguments.isEmpty() ? projectFile.backgroundPath : arguments.takeFirst();
    QStringList tiles = arguments;
    if (hasProject && tiles.isEmpty() && !parser.isSet(tilesDirOption)) {
        // The project's tiles; those that are gone are named and left out.
        for (const QString &tile : qAsConst(projectFile.tilePaths)) {
            if (QFileInfo(tile).isFile())
                tiles << tile;
            else
                printLine(QStringLiteral("tesselon-cli: warning: the tile '%1' of the project is not "
                                         "there; the mosaic is made without it").arg(shown(tile)));
        }
    }
    if (parser.isSet(tilesDirOption)) {
        const QString dirPath = parser.value(tilesDirOption);
        if (dirPath.isEmpty() || !QFileInfo(LocalFileName::openable(dirPath)).isDir())
            return fail(BadArguments, QStringLiteral("tiles folder '%1' does not exist").arg(shown(dirPath)));
        tiles << picturesIn(dirPath, !parser.isSet(noRecurseOption));
    }

    const bool quiet = parser.isSet(quietOption);
    if (prepareThreadPool() == 0)
        return fail(NotMade, QStringLiteral("cannot make the mosaic: the system lets this program start "
                                            "no thread besides its first, and Qt's image functions need one"));
    // The background is read during the composition, while the tiles load;
    // only its header is checked now.
    MontageProject *project = MontageProject::instance();
    QString readError;
    const QString backgroundFile = LocalFileName::openable(backgroundPath);
    if (!project->setBackgroundFile(backgroundFile, &readError))
        return fail(NoInput, QStringLiteral("cannot read the background '%1': %2").arg(shown(backgroundPath), readError));
    if (tiles.isEmpty())
        return fail(NoInput, QStringLiteral("no tile given: name tile pictures or a folder with -t DIR"));
    // Each tile that cannot be read is named once; it shows as a white tile.
    // Nothing is made when not one of them can be read.
    QStringList tileFiles;
    QSet<QString> named;
    int readableTiles = 0;
    for (const QString &tile : qAsConst(tiles)) {
        tileFiles << LocalFileName::openable(tile);
        QSize size;
        const ImageGuard::Verdict verdict = ImageGuard::check(tileFiles.last(), &size);
        if (verdict == ImageGuard::Decodable) {
            ++readableTiles;
        } else if (!named.contains(tile)) {
            named.insert(tile);
            printLine(QStringLiteral("tesselon-cli: warning: cannot read the tile '%1': %2; "
                                     "it shows as a white tile").arg(shown(tile), ImageGuard::reason(verdict, size)));
        }
    }
    if (readableTiles == 0)
        return fail(NoInput, QStringLiteral("not one of the %1 tiles can be read").arg(tiles.size()));
    project->setTilePaths(tileFiles);
    // The tile's height follows its shape; "auto" takes the shape most of
    // the tiles have (their headers tell, upright).
    if (settings.tileShape == ShapeLikeTiles)
        settings.tileShape = TileShapes::shapeOfPictures(tileFiles);
    settings.tileHeight = TileShapes::heightFor(settings.tileWidth, settings.tileShape);
    // Tiles already made, by this program or by Tesselon, are taken from the
    // shared cache, with its default bounds.
    std::unique_ptr<TileLibrary> tileLibrary;
    if (!parser.isSet(noCacheOption)) {
        tileLibrary.reset(new TileLibrary(TileLibrary::defaultFolder(),
                                          qint64(TileLibrary::DefaultMemoryMB) << 20,
                                          qint64(TileLibrary::DefaultDiskMB) << 20));
        project->setTileLibrary(tileLibrary.get());
    }

    QImage mosaic;
    {
        ProgressReport report(stderr);
        MontageProgress progress;
        if (!quiet)
            progress = [&report](qint64 done, qint64 total) { report.update(done, total); };
        project->compose(settings, mosaic, progress);
    }
    // Tiles whose header promised a picture but whose pixels could not be
    // decoded (a PNG file cut short or with a wrong checksum, say) are named
    // now, once each; when not one tile loaded could be read, nothing is made.
    for (int index : project->unreadableTiles()) {
        const QString &tile = tiles.at(index);
        if (named.contains(tile))
            continue;
        named.insert(tile);
        printLine(QStringLiteral("tesselon-cli: warning: cannot read the tile '%1': %2; "
                                 "it shows as a white tile").arg(shown(tile), ImageGuard::reason(ImageGuard::Damaged)));
    }
    if (!mosaic.isNull() && project->readTiles().empty())
        return fail(NoInput, QStringLiteral("not one of the %1 tiles can be read").arg(tiles.size()));
    if (mosaic.isNull()) {
        const MontageGeometry geometry = project->geometry(settings);
        const QString size = QStringLiteral("%1 x %2").arg(geometry.width).arg(geometry.height);
        switch (project->lastFailure()) {
        case MontageProject::NoBackground:
            return fail(NoInput, QStringLiteral("cannot read the background '%1': the file is damaged "
                                                "or not a picture").arg(shown(backgroundPath)));
        case MontageProject::TooLargeForImageFile:
            return fail(NotMade, QStringLiteral("cannot make the mosaic of %1 pixels: "
                                                "an image file holds at most 65535 pixels a side").arg(size));
        case MontageProject::TooLargeForMemory: {
            // Where the background alone takes more memory than the mosaic,
            // it is what does not fit.
            const QSize backgroundSize = QImageReader(backgroundFile).size();
            if (qint64(backgroundSize.width()) * backgroundSize.height() > geometry.width * geometry.height)
                return fail(NoInput, QStringLiteral("cannot read the background '%1': the picture "
                                                    "(%2 x %3 pixels) is too large for the free memory")
                                         .arg(shown(backgroundPath)).arg(backgroundSize.width())
                                         .arg(backgroundSize.height()));
            return fail(NotMade, QStringLiteral("cannot make the mosaic of %1 pixels: "
                                                "not enough memory").arg(size));
        }
        default:
            return fail(NotMade, QStringLiteral("cannot make the mosaic of %1 pixels").arg(size));
        }
    }

    if (!quiet)
        printLine(QStringLiteral("Writing %1").arg(shown(output)));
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
        written = webPage ? ZoomablePageWriter::write(mosaic, output, project->lastPlacement(), &writeError,
                                                      progress)
                          : writeMosaic(mosaic, output, &writeError, dotsPerInch, progress);
    }
    if (!written)
        return fail(NotMade, writeError);
    if (!tileList.isEmpty()) {
        // The tiles as they were named, not the handles some were opened by.
        QStringList names;
        for (const QString &tile : qAsConst(tiles))
            names << shown(tile);
        if (!writeTileList(project->lastPlacement(), tileList, names, &writeError))
            return fail(NotMade, writeError);
    }
    return Written;
}
