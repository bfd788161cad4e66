#include "helplinks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestHelpLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addresses_data();
    void addresses();
    void defaultBaseHoldsThePages();

private:
    QTemporaryDir pages;
};

void TestHelpLinks::initTestCase()
{
    QVERIFY(pages.isValid());
    // English pages at the top, German ones in their own folder; no French.
    QVERIFY(QDir(pages.path()).mkdir(QStringLiteral("de")));
    for (const QString &name : {QStringLiteral("guide.html"), QStringLiteral("faq.html"),
                                QStringLiteral("support.html"), QStringLiteral("de/guide.html")}) {
        QFile file(pages.filePath(name));
        QVERIFY(file.open(QFile::WriteOnly));
    }
}

void TestHelpLinks::addresses_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("English guide") << true << int(HelpPage::UserGuide) << int(QLocale::English) << QStringLiteral("guide.html");
    QTest::newRow("English FAQ") << true << int(HelpPage::Faq) << int(QLocale::English) << QStringLiteral("faq.html");
    QTest::newRow("English support") << true << int(HelpPage::Support) << int(QLocale::English) << QStringLiteral("support.html");
    QTest::newRow("German guide exists") << true << int(HelpPage::UserGuide) << int(QLocale::German) << QStringLiteral("de/guide.html");
    QTest::newRow("German FAQ missing falls back") << true << int(HelpPage::Faq) << int(QLocale::German) << QStringLiteral("faq.html");
    QTest::newRow("French falls back") << true << int(HelpPage::UserGuide) << int(QLocale::French) << QStringLiteral("guide.html");
    QTest::newRow("web site, English") << false << int(HelpPage::Faq) << int(QLocale::English) << QStringLiteral("faq.html");
    QTest::newRow("web site, German") << false << int(HelpPage::Faq) << int(QLocale::German) << QStringLiteral("de/faq.html");
    QTest::newRow("web site, Japanese") << false << int(HelpPage::Support) << int(QLocale::Japanese) << QStringLiteral("ja/support.html");
}

void TestHelpLinks::addresses()
{
    QFETCH(bool, local);
    QFETCH(int, page);
    QFETCH(int, language);
    QFETCH(QString, expected);

    const QUrl base = local ? QUrl::fromLocalFile(pages.path() + QLatin1Char('/'))
                            : QUrl(QStringLiteral("https://tesselon.example/help/"));
    const QUrl url = helpPageUrl(HelpPage(page), QLocale::Language(language), base);
    QCOMPARE(url, base.resolved(QUrl(expected)));
}

void TestHelpLinks::defaultBaseHoldsThePages()
{
    // The build places the pages beside the program as an installation does.
    const QUrl base = helpBaseUrl();
    QVERIFY(base.isLocalFile());
    for (HelpPage page : {HelpPage::UserGuide, HelpPage::Faq, HelpPage::Support}) {
        const QUrl url = helpPageUrl(page, QLocale::English, base);
        QVERIFY2(QFile::exists(url.toLocalFile()), qPrintable(url.toString()));
    }
}

QTEST_GUILESS_MAIN(TestHelpLinks)
#include "tst_helplinks.moc"
