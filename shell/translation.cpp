#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTextCodec>
#include <QTranslator>

QString catalogueSuffix(QLocale::Language language)
{
    switch (language) {
    case QLocale::Arabic:
        return QStringLiteral("_ae");
    case QLocale::Chinese:
        return QStringLiteral("_cn");
    case QLocale::Danish:
        return QStringLiteral("_da");
    case QLocale::Dutch:
        return QStringLiteral("_du");
    case QLocale::French:
        return QStringLiteral("_fr");
    case QLocale::German:
        return QStringLiteral("_de");
    case QLocale::Greek:
        return QStringLiteral("_gr");
    case QLocale::Italian:
        return QStringLiteral("_it");
    case QLocale::Japanese:
        return QStringLiteral("_jp");
    case QLocale::NorwegianBokmal:
        return QStringLiteral("_no");
    case QLocale::Portuguese:
        return QStringLiteral("_pr");
    case QLocale::Russian:
        return QStringLiteral("_ru");
    case QLocale::Spanish:
        return QStringLiteral("_sp");
    case QLocale::Swedish:
        return QStringLiteral("_sw");
    case QLocale::Turkish:
        return QStringLiteral("_tk");
    default:
        return QStringLiteral("_en");
    }
}

QString catalogueName(QLocale::Language language)
{
    return QStringLiteral(":/qm/montage") + catalogueSuffix(language);
}

QString qtCatalogueLocale(QLocale::Language language)
{
    // Our catalogues are one per language; Qt's are per language and, for
    // Chinese and Portuguese, per variant. Ours are written in simplified
    // Chinese and in Brazilian Portuguese.
    const QString suffix = catalogueSuffix(language);
    if (suffix == QLatin1String("_cn"))
        return QStringLiteral("zh_CN");
    if (suffix == QLatin1String("_pr"))
        return QStringLiteral("pt_BR");
    if (suffix == QLatin1String("_ae"))
        return QStringLiteral("ar");
    if (suffix == QLatin1String("_du"))
        return QStringLiteral("nl");
    if (suffix == QLatin1String("_gr"))
        return QStringLiteral("el");
    if (suffix == QLatin1String("_jp"))
        return QStringLiteral("ja");
    if (suffix == QLatin1String("_no"))
        return QStringLiteral("nb");
    if (suffix == QLatin1String("_sp"))
        return QStringLiteral("es");
    if (suffix == QLatin1String("_sw"))
        return QStringLiteral("sv");
    if (suffix == QLatin1String("_tk"))
        return QStringLiteral("tr");
    return suffix.mid(1); // da, de, en, fr, it, ru
}

namespace {

// Qt's catalogue for the language: the combined "qt_xx" where it is
// complete, otherwise "qtbase_xx", which holds the texts of the widgets,
// dialogs and key names this program uses.
bool loadQtCatalogue(QTranslator *translator, QLocale::Language language)
{
    const QString dir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QString locale = qtCatalogueLocale(language);
    return translator->load(QStringLiteral("qt_") + locale, dir)
        || translator->load(QStringLiteral("qtbase_") + locale, dir);
}

} // namespace

void loadTranslation()
{
    // One translator each for Qt's texts and ours for the whole run; they
    // stay installed until the process ends, so they are never deleted.
    static QTranslator *qtTranslator = new QTranslator;
    static QTranslator *translator = new QTranslator;

    QTextCodec::setCodecForLocale(QTextCodec::codecForName("System"));
    const QLocale::Language language = QLocale().language();
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::removeTranslator(qtTranslator);

    // Installed first, so that ours, installed last, is asked first.
    if (loadQtCatalogue(qtTranslator, language))
        QCoreApplication::installTranslator(qtTranslator);
    const QString name = catalogueName(language);
    if (translator->load(name, QString(), QString(), QString()))
        QCoreApplication::installTranslator(translator);
}
