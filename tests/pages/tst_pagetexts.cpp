#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqtilesframe.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QStyleFactory>
#include <QTest>
#include <QTranslator>

#include <memory>

// Every text of the three pages fits its widget in each of the sixteen
// languages, in the dark style, at the main window's first size.
class TestPageTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingClipped_data();
    void nothingClipped();

private:
    std::unique_ptr<GuiTestEnvironment> environment;
};

void TestPageTexts::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QFile styleSheet(QStringLiteral(":/qss/psblack.css"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    MainWindow::applyStyleSheet(styleSheet.readAll());
}

void TestPageTexts::nothingClipped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page");
    const char *languages[] = {"ae", "cn", "da", "de", "du", "en", "fr", "gr",
                               "it", "jp", "no", "pr", "ru", "sp", "sw", "tk"};
    for (const char *language : languages) {
        QTest::addRow("%s background", language) << QString::fromLatin1(language) << 0;
        QTest::addRow("%s tiles", language) << QString::fromLatin1(language) << 1;
        QTest::addRow("%s mosaic", language) << QString::fromLatin1(language) << 2;
        // The hint above Generate when the options no longer match the
        // mosaic shown: a text of its own, in bold.
        QTest::addRow("%s mosaic, options changed", language) << QString::fromLatin1(language) << 3;
    }
}

void TestPageTexts::nothingClipped()
{
    QFETCH(QString, language);
    QFETCH(int, page);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);

    // The page area of the main window at its first size.
    std::unique_ptr<QFrame> frame;
    if (page == 0)
        frame = std::make_unique<IQBackgroundFrame>();
    else if (page == 1)
        frame = std::make_unique<IQTilesFrame>();
    else
        frame = std::make_unique<IQMontageFrame>();
    frame->resize(1171, 600);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    if (page == 3) {
        auto *montage = static_cast<IQMontageFrame *>(frame.get());
        QImage mosaic(200, 150, QImage::Format_ARGB32);
        mosaic.fill(Qt::darkCyan);
        montage->setMontageImage(mosaic);
        frame->findChild<QSlider *>(QStringLiteral("columnCountSlider"))->setValue(150);
        QVERIFY(montage->isOutOfDate());
        QCoreApplication::processEvents();
    }

    QStringList clipped;
    const QList<QWidget *> widgets = frame->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(frame.get()))
            continue;
        bool fits = true;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            if (label->wordWrap())
                fits = label->heightForWidth(label->width()) <= label->height();
            else
                fits = label->sizeHint().width() <= label->width();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            fits = button->sizeHint().width() <= button->width();
        }
        if (!text.isEmpty() && text.startsWith(QLatin1String("IDS_")))
            clipped.append(QStringLiteral("%1 untranslated").arg(widget->objectName()));
        else if (!text.isEmpty() && !fits)
            clipped.append(QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text));
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestPageTexts)
#include "tst_pagetexts.moc"
