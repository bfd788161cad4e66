#include "appidentity.h"
#include "mainwindow.h"
#include "singleapplication.h"
#include "translation.h"
#include "windowplacement.h"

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
    // inside this constructor, before any window exists.
    SingleApplication app(argc, argv, false, 0x01, 1000, QString());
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
    placeOnScreen(&window);

    return app.exec();
}
