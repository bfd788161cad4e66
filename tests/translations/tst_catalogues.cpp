#include "testconfig.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// One message of a catalogue, identified as the translator looks it up.
struct MessageKey
{
    QString context;
    QString source;
    QString comment;

    bool operator<(const MessageKey &other) const
    {
        return std::tie(context, source, comment) < std::tie(other.context, other.source, other.comment);
    }
    bool operator==(const MessageKey &other) const
    {
        return std::tie(context, source, comment) == std::tie(other.context, other.source, other.comment);
    }
    QString toString() const
    {
        return context % QLatin1String(" / \"") % source % QLatin1Char('"')
            % (comment.isEmpty() ? QString() : QLatin1String(" [") % comment % QLatin1Char(']'));
    }
};

struct Translation
{
    QString text;
    bool finished = false;
};

using Catalogue = QMap<MessageKey, Translation>;

// Reads a Qt Linguist .ts file. Fails on malformed XML and on messages that
// appear twice, which lrelease would silently merge.
bool readCatalogue(const QString &path, Catalogue &catalogue, QString &language, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path % QLatin1String(": ") % file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef element = xml.name();
        if (element == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (element == QLatin1String("context")) {
            context.clear();
        } else if (element == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (element == QLatin1String("message")) {
            MessageKey key{context, QString(), QString()};
            Translation translation;
            const bool numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    key.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    key.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // "unfinished", "obsolete" and "vanished" are all left out
                    // of (or unusable in) the compiled catalogue.
                    translation.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                    if (numerus) {
                        // One form per plural form of the language; a lookup
                        // without a number gives the first. Each must be there.
                        QStringList forms;
                        while (xml.readNextStartElement()) {
                            if (xml.name() == QLatin1String("numerusform"))
                                forms << xml.readElementText();
                            else
                                xml.skipCurrentElement();
                        }
                        translation.finished = translation.finished && !forms.isEmpty() && !forms.contains(QString());
                        translation.text = forms.value(0);
                    } else {
                        translation.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (catalogue.contains(key)) {
                error = path % QLatin1String(": duplicate message ") % key.toString();
                return false;
            }
            catalogue.insert(key, translation);
        }
    }
    if (xml.hasError()) {
        error = path % QLatin1String(": line ") % QString::number(xml.lineNumber()) % QLatin1String(": ")
            % xml.errorString();
        return false;
    }
    return true;
}

QString catalogueSource(const QString &suffix)
{
    return QStringLiteral(TESSELON_SOURCE_DIR "/resources/qm/montage_") % suffix % QLatin1String(".ts");
}

// Lists the keys of `a` that `b` lacks, one per line.
QString keysMissingFrom(const Catalogue &a, const Catalogue &b)
{
    QString list;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (!b.contains(it.key()))
            list += QLatin1String("\n    ") % it.key().toString();
    }
    return list;
}

const QString openFilters = QStringLiteral(
    "JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )");
// The filter in front of them, selected at start, lists what the program
// reads on the machine in place of %1.
const QString readableFilter = QStringLiteral("All pictures this program reads (%1)");

// The toolkit's own entry that sets the layout direction: "RTL" mirrors every
// widget layout, "LTR" keeps it. The program's code never asks for it.
const MessageKey layoutDirectionKey{
    QStringLiteral("QGuiApplication"), QStringLiteral("QT_LAYOUT_DIRECTION"),
    QStringLiteral("Translate this string to the string 'LTR' in left-to-right languages or to "
                   "'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper "
                   "widget layout.")};

// Parts of a text that a translation must carry over unchanged: the %N
// placeholders and the names of image formats and file extensions, sorted.
QStringList fixedParts(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("%\\d+|\\b(?:JPEG|PNG|BMP)\\b|\\.(?:jpe?g|png|bmp)\\b"));
    QStringList parts;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        parts << it.next().captured();
    std::sort(parts.begin(), parts.end());
    return parts;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogue_data();
    void catalogue();
    void fileFilters_data() { catalogue_data(); }
    void fileFilters();
    void layoutDirection_data();
    void layoutDirection();
    void codeTextsMatchEnglishCatalogue();

private:
    Catalogue english;
};

void TestCatalogues::initTestCase()
{
    QString language, error;
    QVERIFY2(readCatalogue(catalogueSource(QStringLiteral("en")), english, language, error), qPrintable(error));
    QVERIFY(!english.isEmpty());
}

void TestCatalogues::catalogue_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("language");

    const char *const rows[][2] = {
        {"ae", "ar"}, {"cn", "zh_CN"}, {"da", "da"}, {"de", "de"}, {"du", "nl"}, {"en", "en"},
        {"fr", "fr"}, {"gr", "el"}, {"it", "it"}, {"jp", "ja"}, {"no", "nb"}, {"pr", "pt"},
        {"ru", "ru"}, {"sp", "es"}, {"sw", "sv"}, {"tk", "tr"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

// Each catalogue holds exactly the English catalogue's messages, all finished
// and translated, and the embedded compiled catalogue answers with them.
void TestCatalogues::catalogue()
{
    QFETCH(QString, suffix);
    QFETCH(QString, language);

    Catalogue catalogue;
    QString tsLanguage, error;
    QVERIFY2(readCatalogue(catalogueSource(suffix), catalogue, tsLanguage, error), qPrintable(error));
    QCOMPARE(tsLanguage, language);

    const QString missing = keysMissingFrom(english, catalogue);
    const QString extra = keysMissingFrom(catalogue, english);
    QVERIFY2(missing.isEmpty() && extra.isEmpty(),
             qPrintable(QLatin1String("missing:") % missing % QLatin1String("\nnot in English:") % extra));

    int keyTexts = 0;
    int keyTextsAsEnglish = 0;
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
        const MessageKey &key = it.key();
        const Translation &translation = it.value();
        QVERIFY2(translation.finished && !translation.text.isEmpty(),
                 qPrintable(key.toString() % QLatin1String(" is not translated")));
        // Shortcuts are parsed from their translation; they stay as written.
        if (key.source.startsWith(QLatin1String("Ctrl+")))
            QCOMPARE(translation.text, key.source);
        // Arabic is the one right-to-left language among the sixteen.
        if (key == layoutDirectionKey) {
            QCOMPARE(translation.text, suffix == QLatin1String("ae") ? QStringLiteral("RTL") : QStringLiteral("LTR"));
            continue;
        }
        // English texts that are not keys are their own translation.
        if (suffix == QLatin1String("en") && !key.source.startsWith(QLatin1String("IDS_")))
            QCOMPARE(translation.text, key.source);
        QVERIFY2(fixedParts(translation.text) == fixedParts(english.value(key).text),
                 qPrintable(key.toString() % QLatin1String(": placeholders or format names differ in \"")
                            % translation.text % QLatin1Char('"')));
        if (key.source.startsWith(QLatin1String("IDS_"))) {
            ++keyTexts;
            if (translation.text == english.value(key).text)
                ++keyTextsAsEnglish;
        }
    }
    if (suffix != QLatin1String("en")) {
        QVERIFY2(keyTextsAsEnglish < keyTexts,
                 "every text of the catalogue is the English one: it has not been translated");
    }

    // Loaded the way the program loads it: the name without ".qm".
    QTranslator translator;
    QVERIFY(translator.load(QLatin1String(":/qm/montage_") % suffix));
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
        const MessageKey &key = it.key();
        const QString compiled = translator.translate(
            key.context.toUtf8().constData(), key.source.toUtf8().constData(),
            key.comment.isEmpty() ? nullptr : key.comment.toUtf8().constData());
        QVERIFY2(compiled == it.value().text,
                 qPrintable(key.toString() % QLatin1String(": embedded catalogue gives \"") % compiled
                            % QLatin1String("\", source says \"") % it.value().text % QLatin1Char('"')));
    }

    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString file = QCoreApplication::translate("MainWindow", "IDS_FILE");
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(file, catalogue.value(MessageKey{QStringLiteral("MainWindow"), QStringLiteral("IDS_FILE"), QString()}).text);
}

// The open dialog's translated filter list keeps every pattern; the filter
// in front of it, which the dialog selects at start, keeps its place for
// the suffixes.
void TestCatalogues::fileFilters()
{
    QFETCH(QString, suffix);

    Catalogue catalogue;
    QString language, error;
    QVERIFY2(readCatalogue(catalogueSource(suffix), catalogue, language, error), qPrintable(error));
    const MessageKey listKey{QStringLiteral("QObject"), openFilters, QString()};
    const MessageKey readableKey{QStringLiteral("QObject"), readableFilter, QString()};
    QVERIFY(catalogue.contains(listKey));
    QVERIFY(catalogue.contains(readableKey));

    const QStringList englishFilters = openFilters.split(QStringLiteral(";;"));
    const QStringList filters = catalogue.value(listKey).text.split(QStringLiteral(";;"));
    QCOMPARE(filters.size(), englishFilters.size());
    for (int i = 0; i < filters.size(); ++i) {
        const int open = filters.at(i).indexOf(QLatin1Char('('));
        QVERIFY2(open > 0, qPrintable(filters.at(i)));
        const QString patterns = filters.at(i).mid(open);
        QCOMPARE(patterns, englishFilters.at(i).mid(englishFilters.at(i).indexOf(QLatin1Char('('))));
    }
    const QString readable = catalogue.value(readableKey).text;
    QVERIFY2(readable.endsWith(QLatin1String("(%1)")) && readable.count(QLatin1String("%1")) == 1, qPrintable(readable));
}

void TestCatalogues::layoutDirection_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("ae") << QStringLiteral("ae") << Qt::RightToLeft;
    QTest::newRow("de") << QStringLiteral("de") << Qt::LeftToRight;
    QTest::newRow("en") << QStringLiteral("en") << Qt::LeftToRight;
}

// Installing a catalogue sets the application's layout direction, and with it
// that of new widgets; removing it returns to left-to-right.
void TestCatalogues::layoutDirection()
{
    QFETCH(QString, suffix);
    QFETCH(Qt::LayoutDirection, direction);

    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QTranslator translator;
    QVERIFY(translator.load(QLatin1String(":/qm/montage_") % suffix));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The direction is re-evaluated when the LanguageChange event arrives.
    QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);
    {
        QWidget widget;
        QCOMPARE(widget.layoutDirection(), direction);
    }
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Every text the code asks the translator for is in the English catalogue,
// and the catalogue holds nothing the code no longer asks for but the
// toolkit's own entries.
void TestCatalogues::codeTextsMatchEnglishCatalogue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tsPath = dir.filePath(QStringLiteral("code.ts"));

    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    for (const char *folder : {"app", "shell", "pages", "view", "engine"})
        arguments << QStringLiteral(TESSELON_SOURCE_DIR "/") % QLatin1String(folder);
    arguments << QStringLiteral("-ts") << tsPath;

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TESSELON_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    Catalogue code;
    QString language, error;
    QVERIFY2(readCatalogue(tsPath, code, language, error), qPrintable(error));
    QVERIFY(english.contains(layoutDirectionKey));
    QVERIFY(!code.contains(layoutDirectionKey));
    code.insert(layoutDirectionKey, english.value(layoutDirectionKey));

    // The lists can be long; the failure message would cut them short.
    const QString missing = keysMissingFrom(code, english);
    const QString unused = keysMissingFrom(english, code);
    if (!missing.isEmpty())
        qWarning().noquote() << "asked for by the code but not in the English catalogue:" << missing;
    if (!unused.isEmpty())
        qWarning().noquote() << "in the English catalogue but not asked for by the code:" << unused;
    QVERIFY2(missing.isEmpty(), "the code asks for texts that the English catalogue lacks");
    QVERIFY2(unused.isEmpty(), "the English catalogue holds texts that the code no longer asks for");
}

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
