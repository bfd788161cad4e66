#include "translation.h"

#include <QCoreApplication>
#include <QFile>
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
};

void TestTranslation::suffixForLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("suffix");

    auto row = [](const char *name, const QLocale &locale, const char *suffix) {
        QTest::newRow(name) << locale << QString::fromLatin1(suffix);
    };
    row("Chinese, mainland", QLocale(QStringLiteral("zh_CN")), "_cn");
    row("Chinese, Taiwan", QLocale(QStringLiteral("zh_TW")), "_cn");
    row("Chinese, Hong Kong", QLocale(QStringLiteral("zh_HK")), "_cn");
    row("Chinese, Singapore", QLocale(QStringLiteral("zh_SG")), "_cn");
    row("Chinese, traditional script", QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), "_cn");
    row("Chinese, simplified script", QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), "_cn");
    row("Norwegian Nynorsk", QLocale(QLocale::NorwegianNynorsk), "_en");
    row("Norwegian Bokmal", QLocale(QStringLiteral("nb_NO")), "_no");
    row("Polish", QLocale(QStringLiteral("pl_PL")), "_en");
    row("Korean", QLocale(QStringLiteral("ko_KR")), "_en");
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
    for (int language = QLocale::AnyLanguage; language <= QLocale::LastLanguage; ++language)
        names.insert(catalogueName(QLocale::Language(language)));
    QCOMPARE(names.size(), 16);
    for (const QString &name : qAsConst(names)) {
        const QString path = name + QStringLiteral(".qm");
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
}

void TestTranslation::installsSystemLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("fileMenu");

    QTest::newRow("English") << QLocale(QStringLiteral("en_GB")) << QStringLiteral("File");
    QTest::newRow("Polish falls back to English") << QLocale(QStringLiteral("pl_PL")) << QStringLiteral("File");
    QTest::newRow("German") << QLocale(QStringLiteral("de_DE")) << QStringLiteral("Datei");
    QTest::newRow("French") << QLocale(QStringLiteral("fr_FR")) << QStringLiteral("Fichier");
}

void TestTranslation::installsSystemLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, fileMenu);

    const QLocale saved;
    QLocale::setDefault(locale);
    loadTranslation();
    QLocale::setDefault(saved);

    QCOMPARE(QCoreApplication::translate("MainWindow", "IDS_FILE"), fileMenu);
}

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
