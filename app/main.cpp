#include "appidentity.h"
#include "decodermessages.h"
#include "iqsettings.h"
#include "localfilename.h"
#include "mainwindow.h"
#include "montageproject.h"
#include "projectfile.h"
#include "singleapplication.h"
#include "tilelibrary.h"
#include "translation.h"
#include "windowplacement.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFont>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

namespace {

// Answers --help and --version on standard output. Runs before the
// application object exists, so it needs no display and never reaches a
// running instance. Returns true when it answered and the program ends.
bool answerInformationOption(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
            std::printf("Usage: tesselon [options] [PICTURE]\n"
                        "Tesselon makes a photo mosaic: one picture, the background, drawn as a\n"
                        "grid of tile pictures, in a window that leads through three steps.\n"
                        "\n"
                        "Options:\n"
                        "  -h, --help     Displays this help.\n"
                        "  -v, --version  Displays version information.\n"
                        "\n"
                        "Arguments:\n"
                        "  PICTURE        Opens PICTURE as the background; a Tesselon that\n"
                        "                 already runs takes it over. A project file\n"
                        "                 (NAME.tesselon, saved with File > Save Project)\n"
                        "                 opens with its background, tiles and options.\n");
            return true;
        }
        if (std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0) {
            std::printf("Tesselon %s\n", TESSELON_VERSION);
            return true;
        }
    }
    return false;
}

// The decoders' own notes about the pictures read (libjpeg's "Premature end
// of JPEG file", libpng's warnings) are dropped: the program tells about
// the pictures it cannot read itself. Everything else goes on to Qt's own
// handler.
QtMessageHandler defaultHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (DecoderMessages::isDecoderNote(type, message))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    defaultHandler = qInstallMessageHandler(messageHandler);
    if (answerInformationOption(argc, argv))
        return 0;

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    setApplicationIdentity();

    // A start while another instance of this program runs for this user ends
    // inside this constructor, before any window exists; it hands the picture
    // named on its command line, if any, to the running instance (0x20).
    // The tests run their copies under a key of their own, named by
    // TESSELON_INSTANCE_NAMESPACE, so that a copy the user runs meanwhile
    // neither turns them away nor receives their pictures. The text is only
    // added to the key, which still holds the user's name (0x01), and the
    // instance is reached only through the user's private folder: no other
    // account's process can meet it under any namespace.
    SingleApplication app(argc, argv, false, 0x01 | 0x20, 1000,
                          qEnvironmentVariable("TESSELON_INSTANCE_NAMESPACE"));
    setApplicationIcon();

    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    if (QStyle *style = QStyleFactory::create(QStringLiteral("fusion")))
        QApplication::setStyle(style);

    loadTranslation();

    // Tile cells made once, by the thumbnails or a generation, are kept for
    // the later generations and the next runs, within the stored bounds
    // (which the cache narrows to its largest ones).
    const IQSettings *stored = IQSettings::instance();
    TileLibrary tileLibrary(TileLibrary::defaultFolder(),
                            qint64(stored->tileCacheMemoryMB(TileLibrary::DefaultMemoryMB)) << 20,
                            qint64(stored->tileCacheDiskMB(TileLibrary::DefaultDiskMB)) << 20);
    MontageProject::instance()->setTileLibrary(&tileLibrary);

    MainWindow window;
    window.show();
    placeOnScreen(&window);

    // Later starts bring this window forward and may hand over a picture.
    QObject::connect(&app, &SingleApplication::instanceStarted, &window, &MainWindow::bringToFront);
    QObject::connect(&app, &SingleApplication::openRequested, &window, &MainWindow::openFile);

    // "tesselon PICTURE": the picture is read as the background at once. The
    // toolkit's own options are gone from argv by now; the name is used as
    // bytes, so that names that are not valid text open too.
    // "tesselon PROJECT.tesselon" opens the project; its own paths are
    // relative to its folder, so it is read under its real name.
    int pictureDescriptor = -1;
    if (argc > 1 && argv[1] && ProjectFile::isProjectName(LocalFileName::decode(QByteArray(argv[1]))))
        window.openProjectFile(LocalFileName::decode(LocalFileName::absolute(QByteArray(argv[1]))));
    else if (argc > 1 && argv[1])
        window.openBackgroundFile(LocalFileName::openRegularFile(LocalFileName::absolute(QByteArray(argv[1])), &pictureDescriptor));

    const int status = app.exec();
    MontageProject::instance()->setTileLibrary(nullptr);
    tileLibrary.trim(); // counts the cells the thumbnails wrote since the last generation
    LocalFileName::closeDescriptor(pictureDescriptor);
    return status;
}
