#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqtilesframe.h"
#include "mainwindow.h"
#include "mnemonictext.h"
#include "montageproject.h"
#include "testimages.h"
#include "tilecrop.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QListWidget>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSpinBox>
#include <QTextLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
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
    void cleanup();
    void nothingClipped_data();
    void nothingClipped();
    void controlsReachable_data();
    void controlsReachable();

private:
    static void saveScreenshot(QWidget *frame, const QString &name);
    static QLocale localeOf(const QString &language);
    static QString brokenWord(const QLabel *label);
    static QStringList statusRowFaults(QWidget *frame);

    std::unique_ptr<GuiTestEnvironment> environment;
    // Photos of several shapes, mostly 4:3 landscape.
    QStringList tiles;
};

void TestPageTexts::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    GuiTestEnvironment::applyProgramLook();
    QFile styleSheet(QStringLiteral(":/qss/psblack.css"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    MainWindow::applyStyleSheet(styleSheet.readAll());
    // A 4:3 background, so that the mosaic page can tell what its options
    // will make.
    QImage background(400, 300, QImage::Format_ARGB32);
    background.fill(Qt::darkGray);
    MontageProject::instance()->setBackground(background);
    const QString folder = environment->makeFolder(QStringLiteral("tiles"));
    const QSize sizes[] = {QSize(160, 120), QSize(120, 160), QSize(200, 150), QSize(192, 108), QSize(150, 150),
                           QSize(240, 180)};
    for (int i = 0; i < 6; ++i) {
        tiles.append(folder + QStringLiteral("/photo%1.jpg").arg(i));
        QVERIFY(TestImages::save(TestImages::photo(sizes[i], 60 + i), tiles.last()));
    }
    MontageProject::instance()->setTilePaths(tiles);
}

void TestPageTexts::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

// The locale a user of each catalogue has: numbers, digits and units
// follow it, as the program's do.
QLocale TestPageTexts::localeOf(const QString &language)
{
    static const QMap<QString, QString> names = {
        {QStringLiteral("ae"), QStringLiteral("ar_EG")}, {QStringLiteral("cn"), QStringLiteral("zh_CN")},
        {QStringLiteral("da"), QStringLiteral("da_DK")}, {QStringLiteral("de"), QStringLiteral("de_DE")},
        {QStringLiteral("du"), QStringLiteral("nl_NL")}, {QStringLiteral("en"), QStringLiteral("en_US")},
        {QStringLiteral("fr"), QStringLiteral("fr_FR")}, {QStringLiteral("gr"), QStringLiteral("el_GR")},
        {QStringLiteral("it"), QStringLiteral("it_IT")}, {QStringLiteral("jp"), QStringLiteral("ja_JP")},
        {QStringLiteral("no"), QStringLiteral("nb_NO")}, {QStringLiteral("pr"), QStringLiteral("pt_PT")},
        {QStringLiteral("ru"), QStringLiteral("ru_RU")}, {QStringLiteral("sp"), QStringLiteral("es_ES")},
        {QStringLiteral("sw"), QStringLiteral("sv_SE")}, {QStringLiteral("tk"), QStringLiteral("tr_TR")}};
    return QLocale(names.value(language));
}

// Where a wrapped label breaks a line inside a word (as "aplicá-" / "las"):
// between two letters, or after a hyphen between two letters. Chinese and
// Japanese, written without spaces, may break between any characters.
QString TestPageTexts::brokenWord(const QLabel *label)
{
    QString text = label->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal width = label->contentsRect().width() - 2 * label->margin();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    const auto spaced = [](QChar c) {
        return c.isLetter() && c.script() != QChar::Script_Han && c.script() != QChar::Script_Hiragana
               && c.script() != QChar::Script_Katakana;
    };
    for (int i = 0; i + 1 < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int next = line.textStart() + line.textLength();
        if (next < 2 || next >= text.size())
            continue;
        const QChar before = text.at(next - 1);
        const QChar after = text.at(next);
        if (spaced(after) && (spaced(before) || (before == QLatin1Char('-') && spaced(text.at(next - 2)))))
            return text.mid(line.textStart(), line.textLength()) + QLatin1Char('/');
    }
    return QString();
}

// The mosaic page's status row: the pixel size, the resolution box and the
// print size stand apart, and write their numbers in one digit system.
QStringList TestPageTexts::statusRowFaults(QWidget *frame)
{
    QStringList faults;
    auto *pixels = frame->findChild<QLabel *>(QStringLiteral("sizeLabel"));
    auto *resolution = frame->findChild<QSpinBox *>(QStringLiteral("dpiSpinBox"));
    auto *print = frame->findChild<QLabel *>(QStringLiteral("printSizeLabel"));
    // Where a label's text lies on screen, as a left-aligned text does in
    // either writing direction.
    const auto textSpan = [](const QLabel *label) {
        const int advance = label->fontMetrics().horizontalAdvance(label->text().section(QLatin1Char('\n'), 0, 0));
        const int start = label->isRightToLeft() ? label->x() + label->width() - advance : label->x();
        return QPair<int, int>(start, start + advance);
    };
    const auto gap = [](QPair<int, int> a, QPair<int, int> b) {
        return qMax(b.first - a.second, a.first - b.second);
    };
    const QPair<int, int> box(resolution->x(), resolution->x() + resolution->width());
    if (gap(textSpan(pixels), box) < 8)
        faults.append(QStringLiteral("sizeLabel touches dpiSpinBox"));
    if (!print->text().isEmpty() && gap(textSpan(print), box) < 8)
        faults.append(QStringLiteral("printSizeLabel touches dpiSpinBox"));
    QSet<int> zeros;
    for (const QString &text : {pixels->text(), print->text(), resolution->text()}) {
        for (QChar c : text) {
            if (c.isDigit())
                zeros.insert(c.unicode() - c.digitValue());
        }
    }
    if (zeros.size() > 1)
        faults.append(QStringLiteral("two digit systems in \"%1\", \"%2\", \"%3\"")
                          .arg(pixels->text(), resolution->text(), print->text()));
    return faults;
}

// With TESSELON_SCREENSHOT_DIR set, each page is also saved as a picture
// there, for a person to look over every language.
void TestPageTexts::saveScreenshot(QWidget *frame, const QString &name)
{
    const QString folder = qEnvironmentVariable("TESSELON_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(50);
    frame->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    // The options panel once more, scrolled to its end.
    if (auto *panel = frame->findChild<QScrollArea *>(QStringLiteral("scrollArea"))) {
        QScrollBar *bar = panel->verticalScrollBar();
        const int top = bar->value();
        bar->setValue(bar->maximum());
        QTest::qWait(50);
        frame->grab().save(folder + QLatin1Char('/') + name + QStringLiteral("-end.png"));
        // And scrolled to the tile shape and crop in its middle.
        if (QWidget *crop = frame->findChild<QWidget *>(QStringLiteral("cropComboBox"))) {
            bar->setValue(top);
            panel->ensureWidgetVisible(crop, 0, 120);
            QTest::qWait(50);
            frame->grab().save(folder + QLatin1Char('/') + name + QStringLiteral("-shape.png"));
        }
        bar->setValue(top);
    }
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
        // The largest mosaic the options make: five digits each way.
        QTest::addRow("%s mosaic, largest plan", language) << QString::fromLatin1(language) << 4;
        // The tile shape taken from the tiles, read out beside its
        // caption, and the face crop.
        QTest::addRow("%s mosaic, like the tiles", language) << QString::fromLatin1(language) << 5;
        // Thumbnails framing the part a 3:2 cell keeps.
        QTest::addRow("%s tiles, crop frames", language) << QString::fromLatin1(language) << 6;
    }
}

void TestPageTexts::nothingClipped()
{
    QFETCH(QString, language);
    QFETCH(int, page);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(localeOf(language));

    // The page area of the main window at its first size.
    std::unique_ptr<QFrame> frame;
    if (page == 0)
        frame = std::make_unique<IQBackgroundFrame>();
    else if (page == 1 || page == 6)
        frame = std::make_unique<IQTilesFrame>();
    else
        frame = std::make_unique<IQMontageFrame>();
    frame->resize(1171, 600);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    if (page == 5) {
        auto *shapes = frame->findChild<QComboBox *>(QStringLiteral("tileShapeComboBox"));
        shapes->setCurrentIndex(shapes->findData(int(ShapeLikeTiles)));
        frame->findChild<QComboBox *>(QStringLiteral("cropComboBox"))->setCurrentIndex(2);
        auto *resolved = frame->findChild<QLabel *>(QStringLiteral("tileShapeValueLabel"));
        QTRY_VERIFY_WITH_TIMEOUT(resolved->text().size() > 1, 10000);
        QCoreApplication::processEvents();
    } else if (page == 6) {
        auto *tilesPage = static_cast<IQTilesFrame *>(frame.get());
        tilesPage->addTiles(tiles);
        tilesPage->setTileCut(QSize(30, 20), CentreCrop);
        auto *list = frame->findChild<QListWidget *>(QStringLiteral("tileListView"));
        const auto framed = [list] {
            for (int i = 0; i < list->count(); ++i) {
                if (!list->item(i)->data(IQTilesFrame::TileKeptRole).isValid())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(framed(), 20000);
        QCoreApplication::processEvents();
    } else if (page >= 3) {
        auto *montage = static_cast<IQMontageFrame *>(frame.get());
        QImage mosaic(200, 150, QImage::Format_ARGB32);
        mosaic.fill(Qt::darkCyan);
        montage->setMontageImage(mosaic);
        frame->findChild<QSlider *>(QStringLiteral("columnCountSlider"))->setValue(page == 3 ? 150 : 200);
        if (page == 4)
            frame->findChild<QSlider *>(QStringLiteral("tileSizeSlider"))->setValue(140);
        QVERIFY(montage->isOutOfDate());
        QCoreApplication::processEvents();
    }
    saveScreenshot(frame.get(), QStringLiteral("%1-%2").arg(language).arg(page));

    QStringList clipped;
    if (page >= 2 && page != 6) {
        // The hint above Generate names the button it means.
        const QString generate = textWithoutMnemonic(
            frame->findChild<QAbstractButton *>(QStringLiteral("generateButton"))->text());
        const QString hint = frame->findChild<QLabel *>(QStringLiteral("montageLabel"))->text();
        if (!hint.contains(generate))
            clipped.append(QStringLiteral("montageLabel \"%1\" does not name \"%2\"").arg(hint, generate));
        clipped += statusRowFaults(frame.get());
    }
    const QList<QWidget *> widgets = frame->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(frame.get()))
            continue;
        bool fits = true;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            if (label->wordWrap()) {
                fits = label->heightForWidth(label->width()) <= label->height();
                const QString broken = brokenWord(label);
                if (!broken.isEmpty())
                    clipped.append(QStringLiteral("%1 breaks a word: \"%2\"").arg(label->objectName(), broken));
            } else
                fits = label->sizeHint().width() <= label->width();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            fits = button->sizeHint().width() <= button->width();
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // The box is as wide as its longest entry needs, so each
            // entry shows whole when chosen.
            for (int i = 0; i < combo->count(); ++i) {
                if (combo->itemText(i).startsWith(QLatin1String("IDS_")))
                    clipped.append(QStringLiteral("%1 entry %2 untranslated").arg(combo->objectName()).arg(i));
            }
            text = combo->currentText();
            fits = combo->sizeHint().width() <= combo->width();
        }
        if (!text.isEmpty() && text.startsWith(QLatin1String("IDS_")))
            clipped.append(QStringLiteral("%1 untranslated").arg(widget->objectName()));
        else if (!text.isEmpty() && !fits)
            clipped.append(QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text));
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

void TestPageTexts::controlsReachable_data()
{
    nothingClipped_data();
}

// At the main window's first size (a 1171 x 644 window, the page area below
// the menu bar) every control of a page lies wholly inside the page, and
// inside the visible part of the scroll area it sits in, once that area is
// scrolled to it; Generate needs no scrolling at all.
void TestPageTexts::controlsReachable()
{
    QFETCH(QString, language);
    QFETCH(int, page);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(localeOf(language));

    MainWindow window;
    window.resize(1171, 644);
    std::unique_ptr<QFrame> frame;
    if (page == 0)
        frame = std::make_unique<IQBackgroundFrame>();
    else if (page == 1 || page == 6)
        frame = std::make_unique<IQTilesFrame>();
    else
        frame = std::make_unique<IQMontageFrame>();
    const int pageHeight = 644 - window.menuBar()->sizeHint().height();
    frame->resize(1171, pageHeight);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    // Let the layouts settle as they do before a user sees the page.
    QTest::qWait(50);

    QStringList unreachable;
    const auto inside = [](QWidget *widget, QWidget *area) {
        const QRect rect(widget->mapTo(area, QPoint(0, 0)), widget->size());
        return area->rect().contains(rect);
    };
    if (auto *generate = frame->findChild<QAbstractButton *>(QStringLiteral("generateButton"))) {
        if (!generate->isVisibleTo(frame.get()) || generate->visibleRegion().boundingRect() != generate->rect())
            unreachable.append(QStringLiteral("generateButton not wholly in view"));
    }
    const QList<QWidget *> widgets = frame->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(frame.get()) || widget->objectName().isEmpty()
            || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSlider *>(widget)
                             || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QLabel *>(widget)
                             || qobject_cast<QComboBox *>(widget);
        if (!control)
            continue;
        // Inside a scroll area: scrolled into view, it must show whole.
        QScrollArea *scrollArea = nullptr;
        for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            if ((scrollArea = qobject_cast<QScrollArea *>(parent)))
                break;
        }
        if (!scrollArea) {
            if (!inside(widget, frame.get()))
                unreachable.append(QStringLiteral("%1 outside the page").arg(widget->objectName()));
            continue;
        }
        if (!inside(scrollArea, frame.get()))
            unreachable.append(QStringLiteral("%1 outside the page").arg(scrollArea->objectName()));
        const QRect area(widget->mapTo(scrollArea->widget(), QPoint(0, 0)), widget->size());
        scrollArea->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 1,
                                  area.height() / 2 + 1);
        if (!inside(widget, scrollArea->viewport()))
            unreachable.append(QStringLiteral("%1 cannot be scrolled into view").arg(widget->objectName()));
        QSize needed = widget->minimumSizeHint();
        // A spin box lower than it asks for cuts its text.
        if (qobject_cast<QAbstractSpinBox *>(widget))
            needed.setHeight(widget->sizeHint().height());
        if (widget->width() < needed.width() || widget->height() < needed.height())
            unreachable.append(QStringLiteral("%1 squeezed").arg(widget->objectName()));
        scrollArea->ensureVisible(0, 0, 0, 0);
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestPageTexts)
#include "tst_pagetexts.moc"
