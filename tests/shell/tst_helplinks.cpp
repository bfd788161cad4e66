/*
 * Checks how help page addresses are built and that the help pages installed beside the program
 * link only to places that exist. The addresses rows resolve an expected relative name against one
 * of two bases: a temporary folder of empty pages, or a web base. The other tests read the real
 * help folder through helpBaseUrl. pageText and attributeValues pull attribute values out of the
 * raw HTML with a regular expression, and each row of the link test is one href of one page.
 */
#include "helplinks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The text of the help page `name` as the build placed it beside the program.
QString pageText(const QString &name)
{
    // The name is resolved against the installed base. A missing or unreadable page gives an empty
    // string, which fails the check at 285, or gives a page with no ids when a fragment is looked
    // up.
    QFile file(helpBaseUrl().resolved(QUrl(name)).toLocalFile());
    if (!file.open(QFile::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Every value of `attribute` in the tags of `html`, in order.
QStringList attributeValues(const QString &html, const QString &attribute)
{
    QStringList values;
    // Only double-quoted values preceded by whitespace match. For "id", the tag <h2 id="faq">
    // yields "faq", while single-quoted or unquoted values are not seen.
    const QRegularExpression pattern(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(attribute));
    QRegularExpressionMatchIterator matches = pattern.globalMatch(html);
    while (matches.hasNext())
        values << matches.next().captured(1);
    return values;
}

} // namespace

class TestHelpLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addresses_data();
    void addresses();
    void defaultBaseHoldsThePages();
    void pagesLinkToPlacesThatExist_data();
    void pagesLinkToPlacesThatExist();

private:
    QTemporaryDir pages;
};

void TestHelpLinks::initTestCase()
{
    QVERIFY(pages.isValid());
    // English pages at the top, German ones in their own folder; no French.
    QVERIFY(QDir(pages.path()).mkdir(QStringLiteral("de")));
    // German has only the guide, so the local rows can expect de/guide.html for it and a fallback
    // to faq.html for the German FAQ.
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
    // Unlike the local rows, the web rows expect the language folder for any language, because
    // there is no file to check for.
    QTest::newRow("web site, German") << false << int(HelpPage::Faq) << int(QLocale::German) << QStringLiteral("de/faq.html");
    QTest::newRow("web site, Japanese") << false << int(HelpPage::Support) << int(QLocale::Japanese) << QStringLiteral("ja/support.html");
}

void TestHelpLinks::addresses()
{
    QFETCH(bool, local);
    QFETCH(int, page);
    QFETCH(int, language);
    QFETCH(QString, expected);

    // The trailing slash matters: resolving guide.html against a base without it would replace the
    // last folder name instead of adding to it.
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

void TestHelpLinks::pagesLinkToPlacesThatExist_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("link");

    for (const QString &page : {QStringLiteral("guide.html"), QStringLiteral("faq.html"),
                                QStringLiteral("support.html")}) {
        const QString html = pageText(page);
        QVERIFY2(!html.isEmpty(), qPrintable(page));
        // An anchor given twice would make links to it ambiguous.
        const QStringList ids = attributeValues(html, QStringLiteral("id"));
        // A repeated id makes the set smaller than the list. For example, ids {a, b, a} give 2
        // against 3.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        const QStringList links = attributeValues(html, QStringLiteral("href"));
        QVERIFY2(links.size() > 3, qPrintable(page));
        for (const QString &link : links)
            QTest::addRow("%s -> %s", qPrintable(page), qPrintable(link)) << page << link;
    }
}

void TestHelpLinks::pagesLinkToPlacesThatExist()
{
    QFETCH(QString, page);
    QFETCH(QString, link);

    // The pages link only among themselves and to their style sheet: they
    // are read without a network, from the installed folder.
    const QUrl target = QUrl(page).resolved(QUrl(link));
    QVERIFY2(target.isRelative() && target.host().isEmpty(), qPrintable(link));
    const QString file = target.path();
    QVERIFY2(QFile::exists(helpBaseUrl().resolved(QUrl(file)).toLocalFile()), qPrintable(file));
    if (target.hasFragment()) {
        const QStringList ids = attributeValues(pageText(file), QStringLiteral("id"));
        QVERIFY2(ids.contains(target.fragment()), qPrintable(link));
    }
}

QTEST_GUILESS_MAIN(TestHelpLinks)
#include "tst_helplinks.moc"
