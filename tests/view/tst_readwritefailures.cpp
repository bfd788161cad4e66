// Reading refuses files that would hang or exhaust the program; writing
// tells a full device as such, without the encoders' own notes.

#include "imagefilewriter.h"
#include "iqimagereadthread.h"
#include "picturebombs.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

QStringList loggedMessages;
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    loggedMessages << message;
    previousHandler(type, context, message);
}

} // namespace

class TestReadWriteFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readRefuses_data();
    void readRefuses();
    void fullDevice_data();
    void fullDevice();
    void failureMessages();

private:
    QTemporaryDir dir;
};

void TestReadWriteFailures::initTestCase()
{
    QVERIFY(dir.isValid());
}

void TestReadWriteFailures::readRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data"); // empty: a FIFO
    QTest::newRow("png bomb") << "bomb.png" << pngBomb(65535, 65535);
    QTest::newRow("jpeg bomb") << "bomb.jpg" << jpegBomb(60000, 60000);
    QTest::newRow("cut inside the header") << "cut.png" << pngBomb(64, 64).left(24);
    QTest::newRow("fifo") << "fifo.jpg" << QByteArray();
}

// The background read task delivers a null image at once for a file it
// refuses, as for any unreadable file.
void TestReadWriteFailures::readRefuses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    const QString path = QDir(dir.path()).filePath(name);
    if (data.isEmpty()) {
        if (!makeFifo(path))
            QSKIP("this system makes no named pipes");
    } else {
        QVERIFY(writeFile(path, data));
    }
    IQImageReadThread *task = new IQImageReadThread(path);
    QSignalSpy spy(task, &IQImageReadThread::readFinished);
    task->run(); // on this thread: the result is there when it returns
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.first().first().value<QImage>().isNull());
    delete task;
}

void TestReadWriteFailures::fullDevice_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << QByteArray("jpeg");
    QTest::newRow("png") << QByteArray("png");
    QTest::newRow("bmp") << QByteArray("bmp");
}

// /dev/full fails every write with ENOSPC, as a full disk does. The writer
// writes through the same function into the temporary file beside the
// target; here it writes into the device directly.
void TestReadWriteFailures::fullDevice()
{
    QFETCH(QByteArray, format);
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly))
        QSKIP("this system has no /dev/full");
    QImage image(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));

    loggedMessages.clear();
    previousHandler = qInstallMessageHandler(recordMessage);
    QString error;
    const bool written = ImageFileWriter::writeTo(full, image, format, QStringLiteral("m.") + QString::fromLatin1(format), &error);
    qInstallMessageHandler(previousHandler);
    QVERIFY(!written);
    QCOMPARE(error, QStringLiteral("Could not save \"m.%1\": there is no space left on the device.")
                        .arg(QString::fromLatin1(format)));
    // The encoders' notes about the failing device are not shown.
    QCOMPARE(loggedMessages, QStringList());
}

void TestReadWriteFailures::failureMessages()
{
    const QString name = QStringLiteral("out.png");
    QCOMPARE(ImageFileWriter::writeFailure(name, ENOSPC, QString()),
             QStringLiteral("Could not save \"out.png\": there is no space left on the device."));
    QCOMPARE(ImageFileWriter::writeFailure(name, 0, qt_error_string(ENOSPC)),
             QStringLiteral("Could not save \"out.png\": there is no space left on the device."));
    QCOMPARE(ImageFileWriter::writeFailure(name, 0, QStringLiteral("Unknown error")),
             QStringLiteral("Could not save \"out.png\": the file could not be written."));
    QCOMPARE(ImageFileWriter::writeFailure(name, 0, QString()),
             QStringLiteral("Could not save \"out.png\": the file could not be written."));
    QCOMPARE(ImageFileWriter::writeFailure(name, EACCES, qt_error_string(EACCES)),
             QStringLiteral("Could not save \"out.png\": ") + qt_error_string(EACCES));
}

QTEST_GUILESS_MAIN(TestReadWriteFailures)
#include "tst_readwritefailures.moc"
