/*
 * Strips, reads and places the "&" mnemonic markers of texts with plain string scans; captionName
 * builds on textWithoutMnemonic, and withMnemonic adds a marker only where none is present yet.
 */
#include "mnemonictext.h"

#include <QRegularExpression>

QString textWithoutMnemonic(const QString &text)
{
    // "(&N)" after a text written without Latin letters is dropped whole,
    // with the space before it, in ASCII or full-width brackets.
    static const QRegularExpression suffix(
        QStringLiteral("\\s*[(\\x{FF08}]&[^&][)\\x{FF09}]"));
    QString plain = text;
    // The bracketed suffix goes first, so the loop below cannot leave "(N)" behind; "(&&)" is no
    // suffix, since the character after "&" may not be "&".
    plain.remove(suffix);
    QString result;
    result.reserve(plain.size());
    for (int i = 0; i < plain.size(); ++i) {
        // A lone "&" at the very end has nothing to mark and is kept.
        if (plain.at(i) == QLatin1Char('&') && i + 1 < plain.size())
            ++i; // "&&" gives "&", "&x" gives "x"
        result.append(plain.at(i));
    }
    return result;
}

QString captionName(const QString &caption)
{
    QString name = textWithoutMnemonic(caption).trimmed();
    // Every trailing ASCII or full-width colon goes: "Size::" gives "Size".
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    return name.trimmed();
}

QString withMnemonic(const QString &text, const QString &letter)
{
    if (letter.size() != 1 || text.contains(QLatin1Char('&')))
        return text;
    const QChar wanted = letter.at(0).toUpper();
    int position = -1;
    for (int i = 0; i < text.size() && position < 0; ++i) {
        const bool wordStart = i == 0 || !text.at(i - 1).isLetter();
        if (wordStart && text.at(i).toUpper() == wanted)
            position = i;
    }
    // This second pass runs only when no word starts with the letter: "Tiles" with "s" gives
    // "Tile&s".
    for (int i = 0; i < text.size() && position < 0; ++i) {
        if (text.at(i).toUpper() == wanted)
            position = i;
    }
    if (position < 0)
        return text + QStringLiteral("(&") + wanted + QLatin1Char(')');
    return text.left(position) + QLatin1Char('&') + text.mid(position);
}
