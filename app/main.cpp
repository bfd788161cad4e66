#include "appidentity.h"
#include "mainwindow.h"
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

    QApplication app(argc, argv);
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

    return app.exec();
}
