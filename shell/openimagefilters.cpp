/*
 * Turns the readable image formats into open-dialog filters. The names are lower-cased,
 * deduplicated and sorted, then joined into one "All pictures" filter. Next come the entries of a
 * fixed family table, in table order, each listing only its readable suffixes. Whatever no family
 * claims is gathered last. Only labels marked with QT_TRANSLATE_NOOP go through the "QObject"
 * catalogue; the others are format names shown as they stand.
 */
#include "openimagefilters.h"

#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>

namespace {

// A family of formats: its name in the filter list, translated when
// `translated` (a name of its own rather than the format's), and the format
// names that belong to it, in the order they are listed.
struct Family
{
    const char *label;
    bool translated;
    QStringList suffixes;
};

// Written the way QImageReader names them; camera raw files as the
// libraw-based readers name their suffixes.
const char *const cameraRaw[] = {
    "3fr", "arq", "arw", "bay", "bmq", "cap", "cine", "cr2", "cr3", "crw", "cs1", "dc2", "dcr",
    "dcs", "dng", "drf", "dxo", "eip", "erf", "fff", "iiq", "k25", "kc2", "kdc", "mdc", "mef",
    "mfw", "mos", "mrw", "nef", "nrw", "obm", "orf", "ori", "pef", "ptx", "pxn", "qtk", "r3d",
    "raf", "raw", "rdc", "rw2", "rwl", "rwz", "sr2", "srf", "srw", "sti", "x3f"};

// Built anew on each call; this order is the order of the filters after "All pictures".
QList<Family> families()
{
    return {
        {"JPEG (%1)", false, {QStringLiteral("jpg"), QStringLiteral("jpeg")}},
        {"PNG (%1)", false, {QStringLiteral("png")}},
        {QT_TRANSLATE_NOOP("QObject", "Bitmap (%1)"), true, {QStringLiteral("bmp")}},
        {"WebP (%1)", false, {QStringLiteral("webp")}},
        {"HEIF (%1)", false, {QStringLiteral("heic"), QStringLiteral("heif")}},
        {"AVIF (%1)", false, {QStringLiteral("avif"), QStringLiteral("avifs")}},
        {"JPEG XL (%1)", false, {QStringLiteral("jxl")}},
        {"TIFF (%1)", false, {QStringLiteral("tif"), QStringLiteral("tiff")}},
        {"GIF (%1)", false, {QStringLiteral("gif")}},
        {QT_TRANSLATE_NOOP("QObject", "Camera RAW (%1)"), true, OpenImageFilters::cameraRawSuffixes()},
    };
}

// "*.a *.b" for the suffixes `suffixes`.
QString patterns(const QStringList &suffixes)
{
    QStringList list;
    for (const QString &suffix : suffixes)
        list << QLatin1String("*.") + suffix;
    return list.join(QLatin1Char(' '));
}

QString filter(const char *label, bool translated, const QStringList &suffixes)
{
    // The key is the untranslated label, the same text QT_TRANSLATE_NOOP marks for the catalogue;
    // where the catalogue has no entry, translate() gives the English label back.
    const QString text = translated ? QCoreApplication::translate("QObject", label)
                                     : QString::fromLatin1(label);
    return text.arg(patterns(suffixes));
}

} // namespace

QStringList OpenImageFilters::cameraRawSuffixes()
{
    QStringList suffixes;
    for (const char *suffix : cameraRaw)
        suffixes << QString::fromLatin1(suffix);
    return suffixes;
}

QStringList OpenImageFilters::filters(const QList<QByteArray> &formats)
{
    QStringList readable;
    for (const QByteArray &format : formats) {
        // Names are lower-cased and empty or repeated ones dropped, so "JPG" and "jpg" give one
        // entry.
        const QString suffix = QString::fromLatin1(format).toLower();
        if (!suffix.isEmpty() && !readable.contains(suffix))
            readable << suffix;
    }
    std::sort(readable.begin(), readable.end());
    // With nothing readable no filter is returned at all, not even "All pictures".
    if (readable.isEmpty())
        return {};

    QStringList list{filter(QT_TRANSLATE_NOOP("QObject", "All pictures (%1)"), true, readable)};
    QStringList others = readable;
    const QList<Family> known = families();
    for (const Family &family : known) {
        QStringList present;
        for (const QString &suffix : family.suffixes) {
            // `present` keeps the family's own order rather than the sorted one: "jpg" comes
            // before "jpeg".
            if (readable.contains(suffix))
                present << suffix;
            // Every suffix a family lists leaves `others`, readable or not, so what remains are
            // the readable formats no family claims; readable {png, xpm} gives "PNG (*.png)" and
            // "Other pictures (*.xpm)".
            others.removeAll(suffix);
        }
        if (!present.isEmpty())
            list << filter(family.label, family.translated, present);
    }
    if (!others.isEmpty())
        list << filter(QT_TRANSLATE_NOOP("QObject", "Other pictures (%1)"), true, others);
    return list;
}

QStringList OpenImageFilters::filters()
{
    return filters(QImageReader::supportedImageFormats());
}
