// The tiles page's thumbnail task decodes a JPEG tile once for its
// thumbnail and its cell where both take the same fraction of the picture:
// the cell stays the very cell a generation (and tesselon-cli) makes, the
// thumbnail the very thumbnail made on its own, for every sampling, coding,
// orientation and size, and the preview picture is kept from it.

#include "iqtilereadingthread.h"
#include "montageproject.h"
#include "testimages.h"
#include "tilecrop.h"
#include "tileentry.h"
#include "tilelibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void exitOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Encodes into `out`, which the caller owns, so that nothing with a
// destructor lives in this frame across the long jump.
bool encodeInto(std::vector<uchar> *out, const QImage &rgb, const QSize &sampling, bool progressive, bool grey)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = exitOnError;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_create_compress(&info);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        free(buffer);
        return false;
    }
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 88, TRUE);
    if (!grey) {
        info.comp_info[0].h_samp_factor = sampling.width();
        info.comp_info[0].v_samp_factor = sampling.height();
        for (int c = 1; c < 3; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    }
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const QImage source = grey ? rgb.convertToFormat(QImage::Format_Grayscale8) : rgb.convertToFormat(QImage::Format_RGB888);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar *>(source.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    out->assign(buffer, buffer + size);
    free(buffer);
    return true;
}

// A JPEG file of `size` with the given chroma sampling (luma factors),
// coding and, when `orientation` is not 0, an EXIF orientation.
QByteArray jpegFile(const QSize &size, const QSize &sampling, bool progressive, bool grey, int orientation,
                    quint32 seed)
{
    std::vector<uchar> bytes;
    if (!encodeInto(&bytes, TestImages::photo(size, seed), sampling, progressive, grey))
        return QByteArray();
    QByteArray data(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
    if (orientation == 0)
        return data;
    // An APP1 segment right after the start: a big-endian EXIF block whose
    // IFD0 holds the one entry Orientation.
    const char tiff[] = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1,
                         0, char(orientation), 0, 0, 0, 0, 0, 0};
    const QByteArray payload = QByteArray("Exif\0\0", 6) + QByteArray(tiff, int(sizeof(tiff)));
    QByteArray segment("\xff\xe1", 2);
    segment.append(char((payload.size() + 2) >> 8));
    segment.append(char((payload.size() + 2) & 0xff));
    segment.append(payload);
    return data.left(2) + segment + data.mid(2);
}

} // namespace

class TestDecodedOnce : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameCellAndThumbnail_data();
    void sameCellAndThumbnail();

private:
    QTemporaryDir dir;
    int files = 0;
};

void TestDecodedOnce::initTestCase()
{
    QVERIFY(dir.isValid());
    MontageProject::instance()->setBackground(TestImages::photo(QSize(300, 200), 6));
}

void TestDecodedOnce::sameCellAndThumbnail_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("sampling");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("grey");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("crop");
    QTest::addColumn<bool>("once");

    const QSize s420(2, 2), s422(2, 1), s444(1, 1);
    const QSize cell(20, 20);
    // Both at 1/8.
    QTest::newRow("4:2:0") << QSize(2400, 1600) << s420 << false << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("4:2:0 progressive") << QSize(2400, 1600) << s420 << true << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("4:2:2 progressive") << QSize(2000, 1504) << s422 << true << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("4:4:4") << QSize(2000, 1504) << s444 << false << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("4:4:4 progressive") << QSize(2000, 1504) << s444 << true << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("grey") << QSize(2048, 1536) << s444 << false << true << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("grey progressive") << QSize(2048, 1536) << s444 << true << true << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("odd sides") << QSize(2003, 1341) << s420 << false << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("odd sides progressive") << QSize(2003, 1341) << s420 << true << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("turned, odd sides") << QSize(2397, 2403) << s420 << false << false << 6 << cell << int(CentreCrop) << true;
    QTest::newRow("mirrored and turned, progressive") << QSize(2411, 2405) << s422 << true << false << 7 << QSize(24, 16) << int(CentreCrop) << true;
    QTest::newRow("detail crop") << QSize(2400, 1600) << s420 << false << false << 0 << QSize(20, 30) << int(DetailCrop) << true;
    // Both at 1/4, and at 1/2.
    QTest::newRow("1/4, larger cells") << QSize(1000, 700) << s420 << false << false << 0 << QSize(60, 60) << int(CentreCrop) << true;
    QTest::newRow("1/4, progressive, turned") << QSize(1003, 997) << s420 << true << false << 8 << QSize(80, 80) << int(CentreCrop) << true;
    QTest::newRow("1/2") << QSize(501, 401) << s420 << false << false << 0 << QSize(60, 60) << int(CentreCrop) << true;
    // The thumbnail at 1/4 or 1/2, the cell at 1/8: the 1/8 picture is made
    // from the coefficients of the thumbnail's decoding.
    QTest::newRow("1/4 and 1/8, 4:2:0") << QSize(1600, 1200) << s420 << false << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("1/4 and 1/8, 4:2:0 progressive") << QSize(1600, 1200) << s420 << true << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("1/4 and 1/8, 4:2:2") << QSize(1504, 1000) << s422 << false << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("1/4 and 1/8, 4:2:2 progressive") << QSize(1504, 1000) << s422 << true << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("1/4 and 1/8, 4:4:4") << QSize(1280, 960) << s444 << false << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("1/4 and 1/8, grey") << QSize(1280, 960) << s444 << false << true << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("1/4 and 1/8, odd sides") << QSize(1601, 1199) << s420 << false << false << 0 << cell << int(CentreCrop) << true;
    QTest::newRow("1/4 and 1/8, odd sides 4:2:2") << QSize(1597, 1203) << s422 << true << false << 0 << QSize(24, 16) << int(CentreCrop) << true;
    QTest::newRow("1/4 and 1/8, turned") << QSize(1203, 1597) << s420 << false << false << 6 << cell << int(CentreCrop) << true;
    QTest::newRow("1/4 and 1/8, detail crop") << QSize(1600, 1200) << s420 << false << false << 0 << QSize(20, 30) << int(DetailCrop) << true;
    QTest::newRow("1/2 and 1/8") << QSize(701, 499) << s420 << false << false << 0 << cell << int(CentreCrop) << true;
    // Other fractions: decoded twice, each as on its own.
    QTest::newRow("thumbnail 1/8, cell 1/4") << QSize(2400, 1600) << s420 << true << false << 0 << QSize(120, 120) << int(CentreCrop) << false;
    QTest::newRow("thumbnail 1/4, cell 1/2") << QSize(1000, 1000) << s420 << false << false << 0 << QSize(140, 140) << int(CentreCrop) << false;
    QTest::newRow("small, whole") << QSize(300, 200) << s420 << false << false << 0 << cell << int(CentreCrop) << false;
}

void TestDecodedOnce::sameCellAndThumbnail()
{
    QFETCH(QSize, size);
    QFETCH(QSize, sampling);
    QFETCH(bool, progressive);
    QFETCH(bool, grey);
    QFETCH(int, orientation);
    QFETCH(QSize, cell);
    QFETCH(int, crop);
    QFETCH(bool, once);

    const QString path = dir.filePath(QStringLiteral("tile%1.jpg").arg(++files));
    const QByteArray bytes = jpegFile(size, sampling, progressive, grey, orientation, quint32(size.width()));
    QVERIFY(!bytes.isEmpty());
    QVERIFY(TestImages::writeFile(path, bytes));

    TileLibrary library(QString(), 64 << 20, 0);
    library.setPreferredCellSize(cell);
    library.setPreferredCrop(crop);
    MontageProject::instance()->setTileLibrary(&library);
    auto *task = new IQTileReadingThread(path, 0);
    MontageProject::instance()->setTileLibrary(nullptr);
    task->setAutoDelete(false);
    QImage thumbnail;
    bool decodedOnce = false;
    bool delivered = false;
    connect(task, &IQTileReadingThread::readFinished, this, [&](const QIcon &icon, int) {
        thumbnail = icon.pixmap(IQTileReadingThread::CanvasSize).toImage();
        decodedOnce = task->decodedOnce();
        QCOMPARE(task->problem(), PictureProblem::None);
        delivered = true;
    });
    QThreadPool::globalInstance()->start(task);
    QTRY_VERIFY_WITH_TIMEOUT(delivered, 20000);
    QCOMPARE(decodedOnce, once);

    // The thumbnail made on its own.
    const QImage alone = QIcon(QPixmap::fromImage(IQTileReadingThread::thumbnail(path)))
                             .pixmap(IQTileReadingThread::CanvasSize)
                             .toImage();
    QCOMPARE(thumbnail, alone);

    // The cell in the cache is the one a generation decodes.
    QCOMPARE(library.statistics().decodes, 1);
    TileEntry cached(path);
    cached.crop = crop;
    library.load(cached, cell, TileEntry::ReducedSize);
    QCOMPARE(library.statistics().decodes, 1);
    TileEntry decoded(path);
    decoded.crop = crop;
    decoded.load(cell, TileEntry::ReducedSize);
    QVERIFY(decoded.readable);
    QCOMPARE(cached.image, decoded.image);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(cached.averageColor), 3),
             QByteArray(reinterpret_cast<const char *>(decoded.averageColor), 3));

    // And the preview picture is kept from the thumbnail's decoding.
    QVERIFY(library.hasPreviewPicture(path));
}

QTEST_MAIN(TestDecodedOnce)
#include "tst_decodedonce.moc"
