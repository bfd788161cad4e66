#include "translation.h"

#include <QCoreApplication>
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

void loadTranslation()
{
    // One translator for the whole run; it stays installed until the
    // process ends, so it is never deleted.
    static QTranslator *translator = new QTranslator;

    QTextCodec::setCodecForLocale(QTextCodec::codecForName("System"));
    const QString name = catalogueName(QLocale().language());
    if (translator->load(name, QString(), QString(), QString()))
        QCoreApplication::installTranslator(translator);
}
