/*
 * Checks how the program picks its translations: the catalogue suffix each system language maps
 * to, that every catalogue this can reach exists, and what loadTranslation installs.
 * loadTranslation reads the default QLocale, so each install sets the default, loads and puts the
 * old default back. The translators it installs stay installed afterwards, so the Qt-text tests
 * install English again before asserting, which keeps later tests in English. Qt's own catalogues
 * are looked up in Qt's translations directory, and their checks are skipped where none is
 * installed.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QSet>
#include <QtTest>

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void suffixForLocale_data();
    void suffixForLocale();
    void everyCatalogueIsEmbedded();
    void installsSystemLanguage_data();
    void installsSystemLanguage();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void germanQtTexts();
};

void TestTranslation::suffixForLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("suffix");

    // Keeps each row on one line; the suffix is turned from Latin-1 into a QString.
    auto row = [](const char *name, const QLocale &locale, const char *suffix) {
        QTest::newRow(name) << locale << QString::fromLatin1(suffix);
    };
    row("Chinese, mainland", QLocale(QStringLiteral("zh_CN")), "_cn");
    // Every Chinese locale, whatever its region or script, shares "_cn", because only
    // locale.language() is passed to the lookup.
    row("Chinese, Taiwan", QLocale(QStringLiteral("zh_TW")), "_cn");
    row("Chinese, Hong Kong", QLocale(QStringLiteral("zh_HK")), "_cn");
    row("Chinese, Singapore", QLocale(QStringLiteral("zh_SG")), "_cn");
    row("Chinese, traditional script", QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), "_cn");
    row("Chinese, simplified script", QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), "_cn");
    // Nynorsk and Bokmal are separate QLocale languages: only Bokmal has its own catalogue.
    row("Norwegian Nynorsk", QLocale(QLocale::NorwegianNynorsk), "_en");
    row("Norwegian Bokmal", QLocale(QStringLiteral("nb_NO")), "_no");
    // A language without a catalogue falls back to "_en".
    row("Polish", QLocale(QStringLiteral("pl_PL")), "_en");
    row("Korean", QLocale(QStringLiteral("ko_KR")), "_en");
    // Both Portuguese variants share "_pr".
    row("Brazilian Portuguese", QLocale(QStringLiteral("pt_BR")), "_pr");
    row("Portuguese", QLocale(QStringLiteral("pt_PT")), "_pr");
    row("English", QLocale(QStringLiteral("en_US")), "_en");
    row("C", QLocale::c(), "_en");
    row("Arabic", QLocale(QStringLiteral("ar_EG")), "_ae");
    row("Danish", QLocale(QStringLiteral("da_DK")), "_da");
    row("Dutch, Belgium", QLocale(QStringLiteral("nl_BE")), "_du");
    row("French, Canada", QLocale(QStringLiteral("fr_CA")), "_fr");
    row("German, Austria", QLocale(QStringLiteral("de_AT")), "_de");
    row("Greek", QLocale(QStringLiteral("el_GR")), "_gr");
    row("Italian", QLocale(QStringLiteral("it_IT")), "_it");
    row("Japanese", QLocale(QStringLiteral("ja_JP")), "_jp");
    row("Russian", QLocale(QStringLiteral("ru_RU")), "_ru");
    row("Spanish, Mexico", QLocale(QStringLiteral("es_MX")), "_sp");
    row("Swedish", QLocale(QStringLiteral("sv_SE")), "_sw");
    row("Turkish", QLocale(QStringLiteral("tr_TR")), "_tk");
}

void TestTranslation::suffixForLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, suffix);
    QCOMPARE(catalogueSuffix(locale.language()), suffix);
}

void TestTranslation::everyCatalogueIsEmbedded()
{
    // Whatever the system language, the catalogue it leads to is embedded;
    // sixteen of them are reached in all.
    QSet<QString> names;
    // Walks every QLocale::Language from AnyLanguage to LastLanguage, casting the int back; the
    // set drops repeats, so 16 counts the distinct catalogues reached.
    for (int language = QLocale::AnyLanguage; language <= QLocale::LastLanguage; ++language)
        names.insert(catalogueName(QLocale::Language(language)));
    QCOMPARE(names.size(), 16);
    for (const QString &name : qAsConst(names)) {
        // The name is used as a path just as it comes back, with only the .qm extension added.
        const QString path = name + QStringLiteral(".qm");
        // On failure the missing path is printed.
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
}

void TestTranslation::installsSystemLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("fileMenu");

    QTest::newRow("English") << QLocale(QStringLiteral("en_GB")) << QStringLiteral("File");
    // Polish maps to "_en" above, so the English text appears.
    QTest::newRow("Polish falls back to English") << QLocale(QStringLiteral("pl_PL")) << QStringLiteral("File");
    QTest::newRow("German") << QLocale(QStringLiteral("de_DE")) << QStringLiteral("Datei");
    QTest::newRow("French") << QLocale(QStringLiteral("fr_FR")) << QStringLiteral("Fichier");
}

void TestTranslation::installsSystemLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, fileMenu);

    // A default-constructed QLocale is a copy of the current default, so it can be restored after
    // loadTranslation has read the one set here.
    const QLocale saved;
    QLocale::setDefault(locale);
    loadTranslation();
    // Restoring at once keeps the test locale from reaching later rows, while the installed
    // translators remain.
    QLocale::setDefault(saved);

    // "IDS_FILE" is a key rather than English text, so even English needs the catalogue to show
    // "File".
    QCOMPARE(QCoreApplication::translate("MainWindow", "IDS_FILE"), fileMenu);
}

namespace {

// The same set, load and restore as in installsSystemLanguage, shared by the tests of Qt's texts.
void installFor(const QLocale &locale)
{
    const QLocale saved;
    QLocale::setDefault(locale);
    loadTranslation();
    QLocale::setDefault(saved);
}

bool hasQtCatalogue(const QString &locale)
{
    // Accepts either a qtbase_ or a qt_ catalogue for the locale in Qt's translations directory.
    const QString dir = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/');
    return QFile::exists(dir + QStringLiteral("qtbase_") + locale + QStringLiteral(".qm"))
        || QFile::exists(dir + QStringLiteral("qt_") + locale + QStringLiteral(".qm"));
}

} // namespace

void TestTranslation::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("qtLocale");

    auto row = [](const char *name, const char *locale, const char *qtLocale) {
        QTest::newRow(name) << QLocale(QString::fromLatin1(locale)) << QString::fromLatin1(qtLocale);
    };
    row("Arabic", "ar_EG", "ar");
    // Taiwan uses Qt's zh_CN catalogue, in line with every Chinese locale using "_cn" for the
    // program's own texts.
    row("Chinese, Taiwan", "zh_TW", "zh_CN");
    row("Danish", "da_DK", "da");
    row("Dutch", "nl_NL", "nl");
    row("French", "fr_FR", "fr");
    row("German", "de_DE", "de");
    row("Greek", "el_GR", "el");
    row("Italian", "it_IT", "it");
    row("Japanese", "ja_JP", "ja");
    row("Norwegian Bokmal", "nb_NO", "nb");
    // Portugal uses Qt's Brazilian catalogue, just as both variants share "_pr".
    row("Portuguese, Portugal", "pt_PT", "pt_BR");
    row("Russian", "ru_RU", "ru");
    row("Spanish", "es_ES", "es");
    row("Swedish", "sv_SE", "sv");
    row("Turkish", "tr_TR", "tr");
}

// Qt's own texts (here a label of the file dialog) come in the same
// language as ours wherever Qt ships a catalogue for it.
void TestTranslation::qtTextsFollowTheLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, qtLocale);
    // The mapping is checked before the skip, so it is tested even where Qt's files are missing.
    QCOMPARE(qtCatalogueLocale(locale.language()), qtLocale);
    if (!hasQtCatalogue(qtLocale))
        QSKIP("Qt has no catalogue installed for this language");

    installFor(locale);
    const QString fileName = QCoreApplication::translate("QFileDialog", "File &name:");
    // English goes back in before anything is asserted, so a failing check cannot leave later
    // tests in another language.
    installFor(QLocale(QStringLiteral("en_US")));
    // Only that the label changed is checked, not its wording, so any translation passes.
    QVERIFY2(fileName != QLatin1String("File &name:"), qPrintable(fileName));
    // Our own catalogue stays in front.
    QCOMPARE(QCoreApplication::translate("MainWindow", "IDS_FILE"), QStringLiteral("File"));
}

void TestTranslation::germanQtTexts()
{
    if (!hasQtCatalogue(QStringLiteral("de")))
        QSKIP("Qt has no German catalogue installed");

    installFor(QLocale(QStringLiteral("de_DE")));
    // The native text of a shortcut uses Qt's catalogue, which in German gives "Strg++".
    const QString zoomIn = QKeySequence(Qt::CTRL + Qt::Key_Plus).toString(QKeySequence::NativeText);
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
    const QString file = QCoreApplication::translate("MainWindow", "IDS_FILE");
    // All texts are read before English is installed again, because translate looks at the
    // translators installed at the time of the call.
    installFor(QLocale(QStringLiteral("en_US")));

    QCOMPARE(zoomIn, QStringLiteral("Strg++"));
    QCOMPARE(cancel, QStringLiteral("Abbrechen"));
    QCOMPARE(lookIn, QStringLiteral("Suchen in:"));
    QCOMPARE(file, QStringLiteral("Datei"));
    // Back to English, Qt's texts are English again.
    QCOMPARE(QKeySequence(Qt::CTRL + Qt::Key_Plus).toString(QKeySequence::NativeText), QStringLiteral("Ctrl++"));
}

// Creates a QCoreApplication without a GUI, enough for installing translators and switching the
// locale.
QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
