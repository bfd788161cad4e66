/*
 * Pulls cells from the CellSource one at a time, turns each into a CSV row and gathers the rows
 * into blocks of about 64 KiB before writing them to a QSaveFile. Each distinct path is made safe
 * and quoted once and then reused. The save file is committed only when no write failed; otherwise
 * it is cancelled and `error` is built by ImageFileWriter::writeFailure.
 */
#include "tilelistwriter.h"

#include "imagefilewriter.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <cstdio>

namespace {

// Rows are gathered into blocks of about this size before they reach the file.
const int BlockBytes = 1 << 16;

// An empty text is never a formula; otherwise only the first character counts.
bool startsLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    switch (text.at(0).unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

} // namespace

// An empty path stays empty. A non-empty path becomes absolute, so the "./" prefix is reached only
// where QFileInfo left it relative.
QString TileListWriter::safePath(const QString &path)
{
    QString written = path;
    if (!written.isEmpty())
        written = QDir::toNativeSeparators(QFileInfo(written).absoluteFilePath());
    // An absolute path never starts like a formula; this covers what
    // QFileInfo could not make absolute.
    if (startsLikeFormula(written))
        written.prepend(QStringLiteral(".") + QDir::separator());
    return written;
}

// Only a comma, quote, CR or LF forces quoting. For example, a"b,c becomes "a""b,c". Scanning
// UTF-8 bytes works because these four are ASCII, and no byte of a multibyte character equals
// them.
QByteArray TileListWriter::field(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    bool quoted = false;
    for (char c : bytes) {
        if (c == ',' || c == '"' || c == '\n' || c == '\r') {
            quoted = true;
            break;
        }
    }
    if (!quoted)
        return bytes;
    QByteArray result;
    result.reserve(bytes.size() + 2);
    result += '"';
    for (char c : bytes) {
        if (c == '"')
            result += '"';
        result += c;
    }
    result += '"';
    return result;
}

bool TileListWriter::write(const QString &filePath, const CellSource &cells, QString *error)
{
    const QString shownName = QDir::toNativeSeparators(filePath);
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = ImageFileWriter::writeFailure(shownName, 0, file.errorString());
        return false;
    }

    QByteArray block = QByteArrayLiteral("row,column,x,y,width,height,path\r\n");
    block.reserve(BlockBytes + 4096);
    Cell cell;
    // Each path is written for many cells: its field is made once.
    QHash<QString, QByteArray> fields;
    // 16 bytes hold any int: at most 11 characters plus the terminator.
    char digits[16];
    const auto appendNumber = [&block, &digits](int value, char after) {
        const int length = std::snprintf(digits, sizeof digits, "%d", value);
        block.append(digits, length);
        block.append(after);
    };
    while (cells(cell)) {
        QHash<QString, QByteArray>::iterator known = fields.find(cell.path);
        if (known == fields.end())
            known = fields.insert(cell.path, field(safePath(cell.path)));
        appendNumber(cell.row, ',');
        appendNumber(cell.column, ',');
        appendNumber(cell.rect.x(), ',');
        appendNumber(cell.rect.y(), ',');
        appendNumber(cell.rect.width(), ',');
        appendNumber(cell.rect.height(), ',');
        block += known.value();
        block += "\r\n";
        if (block.size() >= BlockBytes) {
            // A short write ends the loop early; the device's error is examined below.
            if (file.write(block) != block.size())
                break;
            block.clear();
        }
    }
    if (!block.isEmpty())
        file.write(block);
    if (file.error() != QFileDevice::NoError) {
        // The message is taken before cancelWriting discards the temporary file, leaving any
        // existing target untouched.
        const QString message = file.errorString();
        file.cancelWriting();
        *error = ImageFileWriter::writeFailure(shownName, 0, message);
        return false;
    }
    // commit renames the complete temporary file over the target.
    if (!file.commit()) {
        *error = ImageFileWriter::writeFailure(shownName, 0, file.errorString());
        return false;
    }
    return true;
}
