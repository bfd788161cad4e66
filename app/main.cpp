#include "appidentity.h"
#include "instanceplatform.h"
#include "mainwindow.h"
#include "singleapplication.h"
#include "translation.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFont>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    setApplicationIdentity();

    // A start while another instance of this program runs for this user ends
    // inside this constructor, before any window exists; it hands the picture
    // named on its command line, if any, to the running instance (0x20).
    SingleApplication app(argc, argv, false, 0x01 | 0x20, 1000, QString());
    setApplicationIcon();

    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    if (QStyle *style = QStyleFactory::create(QStringLiteral("fusion")))
        QApplication::setStyle(style);

    loadTranslation();

    MainWindow window;
    window.show();
    window.move(centredPosition(QApplication::desktop()->geometry(), window.geometry()));

    // Later starts bring this window forward and may hand over a picture.
    QObject::connect(&app, &SingleApplication::instanceStarted, &window, &MainWindow::bringToFront);
    QObject::connect(&app, &SingleApplication::openRequested, &window, &MainWindow::openBackgroundFile);

    // "tesselon PICTURE": the picture is read as the background at once. The
    // toolkit's own options are gone from argv by now; the name is used as
    // bytes, so that names that are not valid text open too.
    int pictureDescriptor = -1;
    if (argc > 1 && argv[1])
        window.openBackgroundFile(openRegularFile(absoluteLocalPath(QByteArray(argv[1])), &pictureDescriptor));

    const int status = app.exec();
    closeDescriptor(pictureDescriptor);
    return status;
}
