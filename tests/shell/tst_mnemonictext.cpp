/*
 * Checks three text helpers through Qt's data-driven tests: each _data slot declares columns and
 * adds rows, and QtTest then runs the slot of the same name once per row, fetching the columns by
 * name. textWithoutMnemonic removes the keyboard marker from a text. withMnemonic adds a marker
 * for a given letter. captionName turns a field caption into a plain name.
 */
#include "mnemonictext.h"

#include <QTest>

// Texts with mnemonic markers as screen readers get them.
class TestMnemonicText : public QObject
{
    Q_OBJECT

private slots:
    void withoutMnemonic_data();
    void withoutMnemonic();
    void withMnemonic_data();
    void withMnemonic();
    void captionName_data();
    void captionName();
};

void TestMnemonicText::withoutMnemonic_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("none") << QStringLiteral("Next") << QStringLiteral("Next");
    QTest::newRow("first letter") << QStringLiteral("&Next") << QStringLiteral("Next");
    QTest::newRow("inside") << QStringLiteral("E&xit") << QStringLiteral("Exit");
    // "&&" stands for a literal ampersand and is expected to collapse to one, while the single &
    // before White is removed as a marker.
    QTest::newRow("ampersand") << QStringLiteral("Black && &White") << QStringLiteral("Black & White");
    // In Chinese texts the marker sits in brackets after the words, and the whole bracketed part
    // is expected to go, not just the &.
    QTest::newRow("Chinese") << QStringLiteral("下一步(&N)") << QStringLiteral("下一步");
    // Dots after the bracketed marker are kept, so only the bracket itself is removed.
    QTest::newRow("Japanese, before dots") << QStringLiteral("名前を付けて保存(&A)...")
                                           << QStringLiteral("名前を付けて保存...");
    // Full-width brackets are expected to go just as ASCII ones do.
    QTest::newRow("full-width brackets") << QStringLiteral("保存（&S）") << QStringLiteral("保存");
    QTest::newRow("Arabic") << QStringLiteral("ا&لتالي") << QStringLiteral("التالي");
    // A lone & at the end marks no letter, so the text is expected back unchanged.
    QTest::newRow("trailing ampersand") << QStringLiteral("A&") << QStringLiteral("A&");
}

void TestMnemonicText::withoutMnemonic()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(textWithoutMnemonic(text), plain);
}

void TestMnemonicText::withMnemonic_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("marked");
    QTest::newRow("first letter") << QStringLiteral("File") << QStringLiteral("F") << QStringLiteral("&File");
    // The letter is given in upper case but matches the lower-case e, so the match ignores case
    // and marks the first e.
    QTest::newRow("lower case letter") << QStringLiteral("Beeld") << QStringLiteral("E") << QStringLiteral("B&eeld");
    // "Zoom" has o's at positions 1 and 2, yet "Out" is marked, so a letter that starts a word
    // wins over an earlier one inside a word.
    QTest::newRow("word start first") << QStringLiteral("Zoom Out") << QStringLiteral("O") << QStringLiteral("Zoom &Out");
    QTest::newRow("Cyrillic") << QStringLiteral("Справка") << QStringLiteral("С") << QStringLiteral("&Справка");
    // When the letter does not occur in the text, "(&F)" is expected to be appended.
    QTest::newRow("Chinese") << QStringLiteral("文件") << QStringLiteral("F") << QStringLiteral("文件(&F)");
    // A letter argument of more than one character leaves the text unmarked.
    QTest::newRow("no catalogue") << QStringLiteral("IDS_FILE") << QStringLiteral("IDS_FILE_MNEMONIC")
                                  << QStringLiteral("IDS_FILE");
    // A text that already has a marker is expected back as it is, even though its marked letter
    // differs from the one asked for.
    QTest::newRow("marked already") << QStringLiteral("E&xit") << QStringLiteral("E") << QStringLiteral("E&xit");
}

void TestMnemonicText::withMnemonic()
{
    QFETCH(QString, text);
    QFETCH(QString, letter);
    QFETCH(QString, marked);
    // The :: reaches the free function, which the slot of the same name would otherwise hide.
    QCOMPARE(::withMnemonic(text, letter), marked);
}

void TestMnemonicText::captionName_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    // The marker, a trailing colon, the space before a French colon and a full-width colon are all
    // expected to be dropped.
    QTest::newRow("English") << QStringLiteral("Tile Si&ze:") << QStringLiteral("Tile Size");
    QTest::newRow("French") << QStringLiteral("&Cadres :") << QStringLiteral("Cadres");
    QTest::newRow("Chinese") << QStringLiteral("边框(&A)：") << QStringLiteral("边框");
    QTest::newRow("Japanese") << QStringLiteral("列数(&C):") << QStringLiteral("列数");
    QTest::newRow("no colon") << QStringLiteral("&Match Color") << QStringLiteral("Match Color");
}

void TestMnemonicText::captionName()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(::captionName(caption), name);
}

// Builds main without a QApplication, since these checks need only strings.
QTEST_APPLESS_MAIN(TestMnemonicText)
#include "tst_mnemonictext.moc"
