// The list of which tile each cell shows, as CSV: its rows against the
// composition's placement, the quoting of awkward paths read back by an
// RFC 4180 reader, and a folder it cannot be written to.

#include "montageproject.h"
#include "montagetilelist.h"
#include "tilelistwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Splits RFC 4180 text into records of fields; false when it is malformed.
bool readCsv(const QByteArray &bytes, QList<QStringList> &records)
{
    // readCsv works as a state machine: quoted is true inside a quoted field, and wasQuoted marks
    // a field that opened with a quote so that a second opening quote in it is rejected. For
    // example, the bytes "x""y",1 followed by CR LF give one record {x"y, 1}.
    const QString text = QString::fromUtf8(bytes);
    QStringList record;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, a doubled quote stands for one literal quote, and both characters
                // are consumed.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote outside quotes may only open a field, and only once per field.
            if (!field.isEmpty() || wasQuoted)
                return false;
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            // A comma ends the field and resets wasQuoted, so the next field may open with a quote
            // again.
            record << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\r')) {
            // Only a CR LF pair ends a record; a CR followed by anything else, or a CR at the end
            // of the text, is malformed.
            if (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n'))
                return false;
            record << field;
            records << record;
            record.clear();
            field.clear();
            wasQuoted = false;
            // Skips the LF of the pair.
            ++i;
        } else if (c == QLatin1Char('\n')) {
            return false; // a bare line feed outside quotes
        } else {
            field += c;
        }
    }
    // The text must end right after a record's CR LF, with no open quote and no half-read field or
    // record. A last record without CR LF is rejected, and empty input gives zero records and
    // true.
    return !quoted && field.isEmpty() && record.isEmpty();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, which readCsv accepts as zero records.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMontageTileList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsFollowThePlacement_data();
    void rowsFollowThePlacement();
    void awkwardPathsReadBack_data();
    void awkwardPathsReadBack();
    void unwritableFolderFails_data();
    void unwritableFolderFails();
    void nameBesideTheMosaic();

private:
    // Holds the tiles and every list written during the test case.
    QTemporaryDir m_dir;
    // The tile paths in creation order. A cell's tile index selects its path from this list.
    QStringList m_tiles;
};

void TestMontageTileList::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (int i = 0; i < 3; ++i) {
        QImage tile(16, 16, QImage::Format_RGB32);
        // Each tile gets its own colour: (0, 200, 40), (80, 140, 40) and (160, 80, 40).
        tile.fill(qRgb(80 * i, 200 - 60 * i, 40));
        // One name a spreadsheet must not split.
        const QString path = m_dir.filePath(i == 1 ? QStringLiteral("a, \"b\".png")
                                                   : QStringLiteral("tile%1.png").arg(i));
        QVERIFY(tile.save(path));
        m_tiles << path;
    }
}

void TestMontageTileList::rowsFollowThePlacement_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("tileWidth");
    QTest::newRow("tile") << int(Tile) << 10;
    // An odd width of 9 makes the shifted rows' half cells 9 / 2 = 4 pixels wide.
    QTest::newRow("interlace") << int(Interlace) << 9;
}

void TestMontageTileList::rowsFollowThePlacement()
{
    QFETCH(int, mode);
    QFETCH(int, tileWidth);
    MontageProject *project = MontageProject::instance();
    QImage background(90, 40, QImage::Format_RGB32);
    background.fill(Qt::darkCyan);
    // A 90 x 40 background keeps the mosaic small enough to check every row of the list.
    project->setBackground(background);
    project->setTilePaths(m_tiles);
    MontageSettings settings;
    settings.mode = mode;
    settings.tileWidth = tileWidth;
    settings.tileHeight = tileWidth;
    QImage mosaic;
    // compose() records the placement it used, and lastPlacement() reads it back afterwards.
    QVERIFY(project->compose(settings, mosaic));
    const MontagePlacement placement = project->lastPlacement();
    QVERIFY(!placement.isEmpty());

    const QString csv = m_dir.filePath(QStringLiteral("list.csv"));
    QString error;
    QVERIFY2(MontageTileList::write(placement, csv, &error), qPrintable(error));
    QList<QStringList> records;
    QVERIFY(readCsv(readAll(csv), records));
    // The first record is the header naming the seven columns.
    QCOMPARE(records.value(0), QStringList({QStringLiteral("row"), QStringLiteral("column"),
                                            QStringLiteral("x"), QStringLiteral("y"),
                                            QStringLiteral("width"), QStringLiteral("height"),
                                            QStringLiteral("path")}));
    // Record 0 is the header, so the cells start at record 1. After the loops, expected equals the
    // number of records the list must hold.
    int expected = 1;
    for (int row = 0; row < placement.rows(); ++row) {
        for (int column = 0; column < placement.cellsInRow(row); ++column) {
            const MontagePlacement::Cell cell = placement.cell(row, column);
            const QStringList fields = records.value(expected++);
            QCOMPARE(fields, QStringList({QString::number(row), QString::number(column),
                                          QString::number(cell.rect.x()), QString::number(cell.rect.y()),
                                          QString::number(cell.rect.width()),
                                          QString::number(cell.rect.height()),
                                          QDir::toNativeSeparators(m_tiles.at(cell.tile))}));
        }
    }
    QCOMPARE(records.size(), expected);
    // A shifted row begins with a half cell at x 0.
    if (mode == Interlace) {
        // A shifted row holds one more cell than there are columns. For width 9, the first cell is
        // QRect(0, 9, 4, 9): row 1 starts at y 9 because the height equals the width.
        QCOMPARE(placement.cellsInRow(1), placement.columns() + 1);
        const MontagePlacement::Cell half = placement.cell(1, 0);
        QCOMPARE(half.rect, QRect(0, tileWidth, tileWidth / 2, tileWidth));
    }
}

void TestMontageTileList::awkwardPathsReadBack_data()
{
    // path is the tile path given, written is what safePath must return, and field is the exact
    // CSV bytes for it.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("field");
    const QString root = QDir::rootPath();
    QTest::newRow("plain") << root + QStringLiteral("p/a.jpg") << root + QStringLiteral("p/a.jpg")
                           << (root + QStringLiteral("p/a.jpg")).toUtf8();
    // A comma forces the whole field into quotes.
    QTest::newRow("comma") << root + QStringLiteral("p/a,b.jpg") << root + QStringLiteral("p/a,b.jpg")
                           << ('"' + (root + QStringLiteral("p/a,b.jpg")).toUtf8() + '"');
    // Quotes inside the name are doubled, and the field is wrapped in quotes.
    QTest::newRow("quotes") << root + QStringLiteral("p/\"x\".jpg") << root + QStringLiteral("p/\"x\".jpg")
                            << ("\"" + root.toUtf8() + "p/\"\"x\"\".jpg\"");
    // A CR or LF in the name is kept verbatim inside a quoted field, which readCsv reads back as
    // part of the path.
    QTest::newRow("line break") << root + QStringLiteral("p/a\nb\r.jpg")
                                << root + QStringLiteral("p/a\nb\r.jpg")
                                << ("\"" + root.toUtf8() + "p/a\nb\r.jpg\"");
    QTest::newRow("not ASCII") << root + QStringLiteral("fotos/\u00e5r \u5199\u771f.jpg")
                               << root + QStringLiteral("fotos/\u00e5r \u5199\u771f.jpg")
                               << (root + QStringLiteral("fotos/\u00e5r \u5199\u771f.jpg")).toUtf8();
    // Relative names are written absolute: nothing starts like a formula.
    for (const char *name : {"=HYPERLINK(1).jpg", "+1.jpg", "-1.jpg", "@SUM(1).jpg"}) {
        // Each relative name is expected back prefixed with the current folder, so the field
        // starts with the folder path rather than its first character.
        const QString relative = QString::fromLatin1(name);
        const QString absolute = QDir::currentPath() + QLatin1Char('/') + relative;
        QTest::newRow(name) << relative << absolute << absolute.toUtf8();
    }
}

void TestMontageTileList::awkwardPathsReadBack()
{
    QFETCH(QString, path);
    QFETCH(QString, written);
    QFETCH(QByteArray, field);
    QCOMPARE(TileListWriter::safePath(path), QDir::toNativeSeparators(written));
    // field() is applied to what safePath returns, and its UTF-8 must match the expected bytes
    // once their separators are made native.
    QCOMPARE(TileListWriter::field(TileListWriter::safePath(path)),
             QDir::toNativeSeparators(QString::fromUtf8(field)).toUtf8());

    const QString csv = m_dir.filePath(QStringLiteral("awkward.csv"));
    bool given = false;
    // The writer calls this to fill the next cell until it returns false. The given flag makes it
    // supply exactly one cell.
    const auto one = [&](TileListWriter::Cell &cell) {
        if (given)
            return false;
        given = true;
        cell.row = 2;
        cell.column = 3;
        cell.rect = QRect(40, 20, 20, 10);
        cell.path = path;
        return true;
    };
    QString error;
    QVERIFY2(TileListWriter::write(csv, one, &error), qPrintable(error));
    QList<QStringList> records;
    QVERIFY(readCsv(readAll(csv), records));
    // The header plus the one cell.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1), QStringList({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("40"),
                                         QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("10"),
                                         QDir::toNativeSeparators(written)}));
    // The path field must not begin with a character a spreadsheet reads as the start of a
    // formula.
    const QChar first = records.at(1).last().at(0);
    QVERIFY(first != QLatin1Char('=') && first != QLatin1Char('+') && first != QLatin1Char('-')
            && first != QLatin1Char('@'));
}

void TestMontageTileList::unwritableFolderFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
    QTest::newRow("a file instead of the folder") << QStringLiteral("file");
#ifdef Q_OS_LINUX
    // Not even the administrator may make files there.
    QTest::newRow("the system's process folder") << QStringLiteral("proc");
#endif
}

void TestMontageTileList::unwritableFolderFails()
{
    QFETCH(QString, kind);
    QTemporaryDir base;
    QString folder = base.filePath(QStringLiteral("locked"));
    if (kind == QLatin1String("read-only")) {
        QVERIFY(QDir().mkpath(folder));
        QFile old(folder + QStringLiteral("/list.csv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier list\r\n");
        old.close();
        // With only read and search rights for the owner, no new file can be created in the
        // folder.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folder + QStringLiteral("/probe"));
        // If a probe file can still be created there, write rights are restored so the temporary
        // folder can be removed, and the row is skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("This user may write into read-only folders (root); the other rows cover the failure.");
        }
    } else if (kind == QLatin1String("file")) {
        // A plain file named locked takes the folder's place, so locked/list.csv cannot be
        // created.
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        folder = QStringLiteral("/proc/self");
    }
    const QString csv = folder + QStringLiteral("/list.csv");
    int given = 0;
    // Fills three cells (given is 0, 1 and 2), then returns false when given reaches 3.
    const auto cells = [&](TileListWriter::Cell &cell) {
        cell.path = m_tiles.first();
        cell.rect = QRect(0, 0, 10, 10);
        return given++ < 3;
    };
    QString error;
    const bool written = TileListWriter::write(csv, cells, &error);
    if (kind == QLatin1String("read-only"))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    // The message must name the target file with native separators.
    QVERIFY2(error.contains(QDir::toNativeSeparators(csv)), qPrintable(error));
    if (kind == QLatin1String("read-only")) {
        // The list that was there is untouched, and nothing else is left.
        QCOMPARE(readAll(csv), QByteArray("earlier list\r\n"));
        // Hidden files are listed too, so any other file left behind, hidden or not, would fail
        // the comparison.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("list.csv")));
    } else if (kind == QLatin1String("file")) {
        // Nothing may be created beside the blocking file.
        QCOMPARE(QDir(base.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("locked")));
    }
}

void TestMontageTileList::nameBesideTheMosaic()
{
    // Only the file's suffix is swapped for csv.
    QCOMPARE(MontageTileList::besideMosaic(QStringLiteral("/m/beach mosaic.jpg")),
             QStringLiteral("/m/beach mosaic.csv"));
    // A dot in a folder name is left alone.
    QCOMPARE(MontageTileList::besideMosaic(QStringLiteral("/m/v1.2/beach.png")),
             QStringLiteral("/m/v1.2/beach.csv"));
    // A name without a suffix gets .csv appended.
    QCOMPARE(MontageTileList::besideMosaic(QStringLiteral("/m/beach")), QStringLiteral("/m/beach.csv"));
}

QTEST_GUILESS_MAIN(TestMontageTileList)
#include "tst_montagetilelist.moc"
