// When no mosaic can be made, the user is told the real cause with advice
// that can be followed where they are, in every language.

#include "montagefailuremessage.h"
#include "montageproject.h"
#include "montagesettings.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QTranslator>

class TestFailureMessages : public QObject
{
    Q_OBJECT

private slots:
    void realCauseInEnglish();
    void everyLanguageHasEveryCause_data();
    void everyLanguageHasEveryCause();
};

// A background 100 x 60,000 pixels: the mosaic would be 1.2 million pixels
// high. The cause is the image file's limit, not the memory, and at the
// first generation the advice is about the background.
void TestFailureMessages::realCauseInEnglish()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_en")));
    QCoreApplication::installTranslator(&translator);

    MontageProject *project = MontageProject::instance();
    QImage tall(100, 60000, QImage::Format_ARGB32);
    tall.fill(Qt::darkGreen);
    project->setBackground(tall);
    project->setTilePaths({QStringLiteral("unused.png")});
    QImage mosaic;
    QVERIFY(!project->compose(MontageSettings(), mosaic));
    QCOMPARE(project->lastFailure(), MontageProject::TooLargeForImageFile);

    const QString first = montageFailureMessage(project->lastFailure(), true);
    QVERIFY2(first.contains(QLatin1String("65,535 pixels high")), qPrintable(first));
    QVERIFY(first.contains(QLatin1String("choose a background")));
    QVERIFY(!first.contains(QLatin1String("memory")));
    QVERIFY(!first.contains(QLatin1String("columns")));
    const QString later = montageFailureMessage(project->lastFailure(), false);
    QVERIFY(later.contains(QLatin1String("65,535")));
    QVERIFY(later.contains(QLatin1String("fewer columns")));

    // Memory: at the first generation the options are out of reach.
    const QString memoryFirst = montageFailureMessage(MontageProject::TooLargeForMemory, true);
    QVERIFY(memoryFirst.contains(QLatin1String("memory")));
    QVERIFY(!memoryFirst.contains(QLatin1String("columns")));
    QVERIFY(montageFailureMessage(MontageProject::TooLargeForMemory, false).contains(QLatin1String("fewer columns")));
    QVERIFY(montageFailureMessage(MontageProject::NoTile, true).contains(QLatin1String("tile pictures")));
    QVERIFY(montageFailureMessage(MontageProject::NoBackground, false).contains(QLatin1String("background picture cannot be read")));
    QCoreApplication::removeTranslator(&translator);
}

void TestFailureMessages::everyLanguageHasEveryCause_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ae", "cn", "da", "de", "du", "en", "fr", "gr", "it", "jp", "no", "pr", "ru",
                                 "sp", "sw", "tk"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Each cause and place has a text of its own in every catalogue.
void TestFailureMessages::everyLanguageHasEveryCause()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    QStringList texts;
    for (MontageProject::Failure failure : {MontageProject::TooLargeForImageFile, MontageProject::TooLargeForMemory})
        for (bool first : {true, false})
            texts << montageFailureMessage(failure, first);
    texts << montageFailureMessage(MontageProject::NoTile, true)
          << montageFailureMessage(MontageProject::NoBackground, true);
    QCoreApplication::removeTranslator(&translator);
    for (const QString &text : qAsConst(texts))
        QVERIFY2(!text.startsWith(QLatin1String("IDS_")), qPrintable(text));
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
}

QTEST_GUILESS_MAIN(TestFailureMessages)
#include "tst_failuremessages.moc"
