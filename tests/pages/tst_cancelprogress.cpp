#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqimagesavethread.h"
#include "iqmontageframe.h"
#include "iqmontagethread.h"
#include "iqtilesframe.h"
#include "iqwaitingdialog.h"
#include "mainwindow.h"
#include "montageproject.h"
#include "testimages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// Watches the next waiting dialog that comes up, as a user would: notes how
// it looks when it appears and then either presses Escape at once or, at
// the task's first progress report, presses Cancel or Escape. The report
// waits for the test's answer, so the task cannot run on meanwhile.
class WaitingDialogWatch : public QObject
{
public:
    enum Action { EscapeAtOnce, CancelButtonAtFirstReport, EscapeAtFirstReport };

    explicit WaitingDialogWatch(Action action) : action(action)
    {
        qApp->installEventFilter(this);
    }
    ~WaitingDialogWatch() override { qApp->removeEventFilter(this); }

    // What the dialog showed when it appeared.
    bool appeared = false;
    QSize size;
    bool percentVisible = false;
    bool cancelVisible = false;
    // At the first progress report, before the answer.
    bool reported = false;
    QString percentText;
    // Right after the answer.
    bool stayedOpen = false;
    bool cancelEnabled = true;
    QString cancelText;
    int cancelRequests = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || dialog)
            return false;
        auto *shown = qobject_cast<IQWaitingDialog *>(watched);
        if (!shown)
            return false;
        dialog = shown;
        appeared = true;
        size = dialog->size();
        percentVisible = label()->isVisibleTo(dialog);
        cancelVisible = button()->isVisibleTo(dialog);
        connect(dialog, &IQWaitingDialog::cancelRequested, this, [this] { ++cancelRequests; });
        if (action == EscapeAtOnce) {
            answer();
            return false;
        }
        const auto atReport = [this](int) {
            if (reported)
                return;
            reported = true;
            percentText = label()->text();
            answer();
        };
        if (auto *generation = qobject_cast<IQMontageThread *>(dialog->task()))
            connect(generation, &IQMontageThread::montageProgress, dialog, atReport,
                    Qt::BlockingQueuedConnection);
        else if (auto *save = qobject_cast<IQImageSaveThread *>(dialog->task()))
            connect(save, &IQImageSaveThread::saveProgress, dialog, atReport,
                    Qt::BlockingQueuedConnection);
        return false;
    }

private:
    QLabel *label() const { return dialog->findChild<QLabel *>(QStringLiteral("percentLabel")); }
    QPushButton *button() const
    {
        return dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"));
    }

    void answer()
    {
        if (action == CancelButtonAtFirstReport)
            QTest::mouseClick(button(), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        stayedOpen = dialog->isVisible();
        cancelEnabled = button()->isEnabled();
        cancelText = button()->text();
    }

    Action action;
    QPointer<IQWaitingDialog> dialog;
};

// Closes any message box that comes up and keeps its text: a cancelled task
// must not bring one. Or answers one with a given button, such as the file
// dialog's question whether to replace a file (which the dialog driver,
// busy accepting the file dialog, cannot answer).
class MessageBoxCatcher : public QObject
{
public:
    // Catches only while `armed` says so (always when not given).
    explicit MessageBoxCatcher(std::function<bool()> armed = std::function<bool()>(),
                               QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        connect(&timer, &QTimer::timeout, this, [this, armed, answer] {
            if (armed && !armed())
                return;
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts.append(box->text());
                if (answer != QMessageBox::NoButton && box->button(answer))
                    box->button(answer)->click();
                else
                    box->reject();
            }
        });
        timer.start(50);
    }
    QStringList texts;

private:
    QTimer timer;
};

const QRegularExpression percentPattern(QStringLiteral("^\\d{1,3}%$"));

} // namespace

class TestCancelProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cancelledRegenerationChangesNothing_data();
    void cancelledRegenerationChangesNothing();
    void cancelledFirstGenerationStaysOnTiles();
    void cancelledSaveKeepsTheFile_data();
    void cancelledSaveKeepsTheFile();

private:
    std::unique_ptr<GuiTestEnvironment> environment;
    QTranslator english;
    QString folder;
    QStringList tiles;
};

void TestCancelProgress::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    QVERIFY(english.load(QStringLiteral(":/qm/montage_en")));
    QCoreApplication::installTranslator(&english);
    folder = environment->makeFolder(QStringLiteral("pictures"));
    for (int i = 0; i < 8; ++i) {
        const QString path = folder + QStringLiteral("/tile%1.png").arg(i);
        QVERIFY(TestImages::save(TestImages::photo(QSize(160, 120), 60 + i), path));
        tiles.append(path);
    }
}

void TestCancelProgress::cancelledRegenerationChangesNothing_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("Cancel button") << int(WaitingDialogWatch::CancelButtonAtFirstReport);
    QTest::newRow("Escape") << int(WaitingDialogWatch::EscapeAtFirstReport);
}

// Cancelling Generate keeps the mosaic shown, its options and the hint that
// they are out of date; the random sequence is where it was, so the next
// Generate gives the mosaic it would have given without the cancelled one.
void TestCancelProgress::cancelledRegenerationChangesNothing()
{
    QFETCH(int, action);
    MontageProject *project = MontageProject::instance();
    project->setBackground(TestImages::photo(QSize(400, 300), 5));
    project->setTilePaths(tiles);

    IQMontageFrame page;
    page.resize(1000, 700);
    page.showPage();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *generate = page.findChild<QPushButton *>(QStringLiteral("generateButton"));
    auto *hint = page.findChild<QLabel *>(QStringLiteral("montageLabel"));
    auto *sizeLabel = page.findChild<QLabel *>(QStringLiteral("sizeLabel"));
    QTest::mouseClick(generate, Qt::LeftButton);
    QVERIFY(page.image() && !page.image()->isNull());

    // Options that make a large mosaic: 8000 x 6000 pixels.
    page.findChild<QSlider *>(QStringLiteral("columnCountSlider"))->setValue(200);
    page.findChild<QSlider *>(QStringLiteral("tileSizeSlider"))->setValue(40);
    QVERIFY(page.isOutOfDate());
    const QImage shown = *page.image();
    const MontageSettings settings = page.montageSettings();
    const QString hintText = hint->text();
    const QString sizeText = sizeLabel->text();
    const QRandomGenerator randomBefore = project->random();

    MessageBoxCatcher boxes;
    {
        WaitingDialogWatch watch{WaitingDialogWatch::Action(action)};
        QTest::mouseClick(generate, Qt::LeftButton);
        QVERIFY(watch.appeared);
        QVERIFY(watch.percentVisible);
        QVERIFY(watch.cancelVisible);
        QVERIFY(watch.reported);
        QVERIFY2(percentPattern.match(watch.percentText).hasMatch(), qPrintable(watch.percentText));
        QCOMPARE(watch.cancelRequests, 1);
        QVERIFY(watch.stayedOpen);
        QVERIFY(!watch.cancelEnabled);
        QCOMPARE(watch.cancelText, QStringLiteral("Cancelling…"));
    }
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
    QCOMPARE(project->lastFailure(), MontageProject::Cancelled);
    QVERIFY(*page.image() == shown);
    QVERIFY(page.montageSettings() == settings);
    QVERIFY(page.isOutOfDate());
    QCOMPARE(hint->text(), hintText);
    QCOMPARE(hint->property("outOfDate").toBool(), true);
    QCOMPARE(sizeLabel->text(), sizeText);
    QVERIFY(project->random() == randomBefore);

    // The next Generate works, and gives what it gives from the same place
    // in the random sequence without any cancelled attempt.
    QTest::mouseClick(generate, Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
    const QImage after = *page.image();
    QCOMPARE(after.size(), QSize(8000, 6000));
    QVERIFY(!page.isOutOfDate());
    project->random() = randomBefore;
    QImage reference;
    QVERIFY(project->compose(settings, reference));
    QVERIFY(after == reference);
}

// Cancelling the first generation stays on the tiles page with the tiles,
// and Next then makes the mosaic a first generation makes.
void TestCancelProgress::cancelledFirstGenerationStaysOnTiles()
{
    // A tall background: 100 columns of 3-pixel cells, 1000 rows.
    const QString background = folder + QStringLiteral("/tall.png");
    QVERIFY(TestImages::save(TestImages::photo(QSize(300, 3000), 9), background));

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Reading the picture reports no progress and cannot be cancelled: the
    // spinner with the line saying what is being read (below it, so the
    // dialog is taller than its designed 144 pixels), and Escape does
    // nothing.
    {
        WaitingDialogWatch watch(WaitingDialogWatch::EscapeAtOnce);
        window.openBackgroundFile(background);
        QVERIFY(watch.appeared);
        QVERIFY2(watch.size.width() >= 144 && watch.size.height() > 144,
                 qPrintable(QStringLiteral("%1 x %2").arg(watch.size.width()).arg(watch.size.height())));
        QVERIFY(!watch.percentVisible);
        QVERIFY(!watch.cancelVisible);
        QVERIFY(watch.stayedOpen);
        QCOMPARE(watch.cancelRequests, 0);
    }
    QCOMPARE(MontageProject::instance()->background().size(), QSize(300, 3000));
    QTest::mouseClick(window.backgroundFrame()->findChild<QPushButton *>(QStringLiteral("nextButn")),
                      Qt::LeftButton);
    QCOMPARE(window.currentStep(), 1);
    window.tilesFrame()->addTiles(tiles);

    MontageProject *project = MontageProject::instance();
    const QRandomGenerator randomBefore = project->random();
    auto *next = window.tilesFrame()->findChild<QPushButton *>(QStringLiteral("nextButn"));
    MessageBoxCatcher boxes;
    {
        WaitingDialogWatch watch(WaitingDialogWatch::CancelButtonAtFirstReport);
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(watch.reported);
        QVERIFY2(percentPattern.match(watch.percentText).hasMatch(), qPrintable(watch.percentText));
        QCOMPARE(watch.cancelRequests, 1);
        QVERIFY(watch.stayedOpen);
    }
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
    QCOMPARE(window.currentStep(), 1);
    QVERIFY(window.tilesFrame()->isVisible());
    QVERIFY(!window.montageFrame()->isVisible());
    QVERIFY(project->random() == randomBefore);

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(window.currentStep(), 2);
    const QImage mosaic = *window.montageFrame()->image();
    QCOMPARE(mosaic.size(), QSize(2000, 20000));
    project->random() = randomBefore;
    QImage reference;
    QVERIFY(project->compose(MontageSettings(), reference));
    QVERIFY(mosaic == reference);
}

void TestCancelProgress::cancelledSaveKeepsTheFile_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("png") << QStringLiteral("png");
    QTest::newRow("jpg") << QStringLiteral("jpg");
    QTest::newRow("bmp") << QStringLiteral("bmp");
}

// Cancelling Save As over an existing file leaves that file as it was and
// no temporary file beside it; the mosaic still counts as unsaved.
void TestCancelProgress::cancelledSaveKeepsTheFile()
{
    QFETCH(QString, suffix);
    const QString saves = environment->makeFolder(QStringLiteral("saves-") + suffix);
    const QString path = saves + QStringLiteral("/mosaic.") + suffix;
    QVERIFY(TestImages::save(TestImages::photo(QSize(64, 48), 3), path));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    const QByteArray before = existing.readAll();
    existing.close();

    // A mosaic large enough to be written in many bands, long after the
    // dialog has come up.
    QImage mosaic(5000, 4000, QImage::Format_ARGB32);
    for (int y = 0; y < mosaic.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(mosaic.scanLine(y));
        for (int x = 0; x < mosaic.width(); ++x)
            line[x] = qRgb((x * 7 + y) & 255, (x ^ y) & 255, (x * y) & 255);
    }
    IQMontageFrame page;
    page.resize(1000, 700);
    page.showPage();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setMontageImage(mosaic);
    QVERIFY(page.isModified());

    DialogDriver driver;
    driver.acceptFileDialog(path);
    driver.start();
    bool saved = true;
    QStringList boxTexts;
    QStringList replaceTexts;
    {
        WaitingDialogWatch watch(WaitingDialogWatch::CancelButtonAtFirstReport);
        MessageBoxCatcher replace([&watch] { return !watch.appeared; }, QMessageBox::Yes);
        MessageBoxCatcher boxes([&watch] { return watch.reported; });
        saved = page.saveMontage();
        boxTexts = boxes.texts;
        replaceTexts = replace.texts;
        QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
        QVERIFY(watch.appeared);
        QVERIFY(watch.percentVisible);
        QVERIFY(watch.cancelVisible);
        QVERIFY(watch.reported);
        QVERIFY2(percentPattern.match(watch.percentText).hasMatch(), qPrintable(watch.percentText));
        QCOMPARE(watch.cancelRequests, 1);
    }
    QVERIFY2(boxTexts.isEmpty(), qPrintable(boxTexts.join(QLatin1Char('\n'))));
    QCOMPARE(replaceTexts.size(), 1);
    QVERIFY(!saved);
    QVERIFY(page.isModified());

    QVERIFY(existing.open(QIODevice::ReadOnly));
    QVERIFY(existing.readAll() == before);
    existing.close();
    const QStringList left = QDir(saves).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(left, QStringList({QStringLiteral("mosaic.") + suffix}));
}

QTEST_MAIN(TestCancelProgress)
#include "tst_cancelprogress.moc"
