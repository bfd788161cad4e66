#include "imagefiledialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The save dialog's file types, named alike.
const QString jpegFilter = QStringLiteral("JPEG image (*.jpg *.jpeg)");
const QString pngFilter = QStringLiteral("PNG image (*.png)");
const QString bmpFilter = QStringLiteral("BMP image (*.bmp)");
const QString allSaveFilter = QStringLiteral("All images (*.jpg *.jpeg *.png *.bmp)");
const QString webPageFilter = QStringLiteral("Zoomable web page, a new folder (*)");
// The open dialogs' four types, as they always were.
const QString allImagesFilter = QStringLiteral("All images(*.jpg *.jpeg *.png *.bmp )");

// Acts on the modal dialogs that the code under test opens. Each when()
// runs its action on the modal widget of type T as soon as that is up (the
// code under test then sits in its exec). A watch gives up after about
// fifteen seconds if no such widget comes up, or if the widget is still up
// that long after the action, and says so in `problem`; from then on it
// rejects every modal dialog that shows, however late, so that the test
// cannot hang. Pending watches end with the object.
class ModalWatch : public QObject
{
public:
    ModalWatch()
    {
        sweeper.setInterval(50);
        QObject::connect(&sweeper, &QTimer::timeout, this, [] {
            // The dialog in front first: it may sit in an exec nested in the
            // one behind it.
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }

    // An action that only reads the dialog passes `typing` false: it need
    // not wait for the window to become active.
    template <typename T>
    void when(const std::function<void(T *)> &action, int attempts = 750, bool typing = true)
    {
        QTimer::singleShot(20, this, [this, action, attempts, typing]() {
            if (T *widget = qobject_cast<T *>(QApplication::activeModalWidget())) {
                if (widget->isVisible()) {
                    // Typing needs the keyboard focus: a file dialog whose
                    // name box has none rewrites the box from its selection.
                    if (typing && !QTest::qWaitForWindowActive(widget, 5000)) {
                        giveUp(QStringLiteral("%1 never became the active window")
                                   .arg(QLatin1String(T::staticMetaObject.className())));
                        return;
                    }
                    action(widget);
                    expectClosed(widget);
                    return;
                }
            }
            if (attempts > 0) {
                when<T>(action, attempts - 1, typing);
                return;
            }
            giveUp(QStringLiteral("no %1 came up").arg(QLatin1String(T::staticMetaObject.className())));
        });
    }

    QString problem;

private:
    void expectClosed(const QPointer<QWidget> &widget, int attempts = 750)
    {
        QTimer::singleShot(20, this, [this, widget, attempts]() {
            if (!widget || !widget->isVisible())
                return;
            if (attempts > 0) {
                expectClosed(widget, attempts - 1);
                return;
            }
            const QWidget *front = QApplication::activeModalWidget();
            giveUp(QStringLiteral("%1 stayed open after the action, %2 in front")
                       .arg(QLatin1String(widget->metaObject()->className()),
                            QLatin1String(front ? front->metaObject()->className() : "nothing")));
        });
    }

    void giveUp(const QString &why)
    {
        problem = why;
        sweeper.start();
    }

    QTimer sweeper;
};

QComboBox *fileTypeCombo(QFileDialog *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
}

QLineEdit *fileNameEdit(QFileDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QPushButton *acceptButton(QFileDialog *dialog)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!box)
        return nullptr;
    return box->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                       : QDialogButtonBox::Open);
}

// Picks `filter` in the file type box with the arrow keys, as a user would.
void chooseFileType(QFileDialog *dialog, const QString &filter)
{
    QComboBox *combo = fileTypeCombo(dialog);
    const int target = combo->findText(filter);
    combo->setFocus();
    for (int step = 0; step < combo->count() && combo->currentIndex() != target; ++step)
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

void typeFileName(QFileDialog *dialog, const QString &name)
{
    QLineEdit *edit = fileNameEdit(dialog);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, name);
    // The name may have brought up the completion list (once the dialog has
    // read the folder); a click elsewhere would only close it.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
}

bool touch(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write("x", 1) == 1;
}

// `path` named by its real folder and its file name, so that paths that
// differ only in how the folder is spelt compare equal.
QString normalised(const QString &path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath()).canonicalPath() + QLatin1Char('/') + info.fileName();
}

} // namespace

class TestImageFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openDialogSetUp_data();
    void openDialogSetUp();
    void openDialogReturnsFilesInOrder();
    void cancelLeavesOutputAlone();
    void saveDialogSetUp_data();
    void saveDialogSetUp();
    void saveSuffixFollowsFileType_data();
    void saveSuffixFollowsFileType();
    void overwriteQuestionNamesTheRealFile();
    void readableFilterListsWhatIsRead_data();
    void readableFilterListsWhatIsRead();
    void saveSuggestsAName_data();
    void saveSuggestsAName();
    void saveNeverStartsAmongTheTiles_data();
    void saveNeverStartsAmongTheTiles();

private:
    QTemporaryDir dir;
};

void TestImageFileDialogs::initTestCase()
{
    QVERIFY(dir.isValid());
    // Qt's own dialog, whatever the desktop offers, so the test can drive it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(touch(dir.filePath(QStringLiteral("a.png"))));
    QVERIFY(touch(dir.filePath(QStringLiteral("b.jpg"))));
}

void TestImageFileDialogs::openDialogSetUp_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("one file") << int(QFileDialog::ExistingFile);
    QTest::newRow("several files") << int(QFileDialog::ExistingFiles);
}

void TestImageFileDialogs::openDialogSetUp()
{
    QFETCH(int, mode);
    ModalWatch watch;
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString shownDir;
    int shownMode = -1;
    int acceptMode = -1;
    watch.when<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        shownDir = dialog->directory().canonicalPath();
        shownMode = dialog->fileMode();
        acceptMode = dialog->acceptMode();
        dialog->reject();
    });

    QStringList files;
    QCOMPARE(openImageDialog(nullptr, files, dir.path(), QFileDialog::FileMode(mode)),
             int(QDialog::Rejected));
    QVERIFY2(watch.problem.isEmpty(), qPrintable(watch.problem));
    QCOMPARE(title, QStringLiteral("Open File"));
    // In front of the four types, selected, every suffix the program reads
    // here: the formats of phones and cameras among them.
    QCOMPARE(filters, (QStringList{openImageFilter(), QStringLiteral("JPEG (*.jpg *.jpeg)"),
                                   QStringLiteral("PNG (*.png)"), QStringLiteral("Bitmap (*.bmp)"),
                                   allImagesFilter}));
    QCOMPARE(selectedFilter, openImageFilter());
    QCOMPARE(shownDir, QDir(dir.path()).canonicalPath());
    QCOMPARE(shownMode, mode);
    QCOMPARE(acceptMode, int(QFileDialog::AcceptOpen));
}

void TestImageFileDialogs::openDialogReturnsFilesInOrder()
{
    ModalWatch watch;
    watch.when<QFileDialog>([](QFileDialog *dialog) {
        typeFileName(dialog, QStringLiteral("\"b.jpg\" \"a.png\""));
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
    });

    QStringList files;
    const int result = openImageDialog(nullptr, files, dir.path(), QFileDialog::ExistingFiles);
    QVERIFY2(watch.problem.isEmpty(), qPrintable(watch.problem));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(files.size(), 2);
    QCOMPARE(normalised(files.at(0)), normalised(dir.filePath(QStringLiteral("b.jpg"))));
    QCOMPARE(normalised(files.at(1)), normalised(dir.filePath(QStringLiteral("a.png"))));
}

void TestImageFileDialogs::cancelLeavesOutputAlone()
{
    ModalWatch watch;
    auto cancel = [](QFileDialog *dialog) {
        typeFileName(dialog, QStringLiteral("a.png"));
        dialog->reject();
    };

    watch.when<QFileDialog>(cancel);
    QStringList files{QStringLiteral("untouched")};
    QCOMPARE(openImageDialog(nullptr, files, dir.path(), QFileDialog::ExistingFile),
             int(QDialog::Rejected));
    QCOMPARE(files, QStringList{QStringLiteral("untouched")});

    watch.when<QFileDialog>(cancel);
    QString file = QStringLiteral("untouched");
    QCOMPARE(saveImageDialog(nullptr, file, dir.path(), QString()), int(QDialog::Rejected));
    QCOMPARE(file, QStringLiteral("untouched"));
    QVERIFY2(watch.problem.isEmpty(), qPrintable(watch.problem));
}

void TestImageFileDialogs::saveDialogSetUp_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expectedFilter");
    QTest::newRow("no filter given") << QString() << jpegFilter;
    QTest::newRow("PNG given") << pngFilter << pngFilter;
    QTest::newRow("BMP given") << bmpFilter << bmpFilter;
}

void TestImageFileDialogs::saveDialogSetUp()
{
    QFETCH(QString, filter);
    QFETCH(QString, expectedFilter);
    ModalWatch watch;
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString shownDir;
    int acceptMode = -1;
    watch.when<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        shownDir = dialog->directory().canonicalPath();
        acceptMode = dialog->acceptMode();
        dialog->reject();
    });

    QString file;
    QCOMPARE(saveImageDialog(nullptr, file, dir.path(), filter), int(QDialog::Rejected));
    QVERIFY2(watch.problem.isEmpty(), qPrintable(watch.problem));
    QCOMPARE(title, QStringLiteral("Save File"));
    QCOMPARE(filters, (QStringList{jpegFilter, pngFilter, bmpFilter, allSaveFilter, webPageFilter}));
    QCOMPARE(selectedFilter, expectedFilter);
    QCOMPARE(shownDir, QDir(dir.path()).canonicalPath());
    QCOMPARE(acceptMode, int(QFileDialog::AcceptSave));
}

void TestImageFileDialogs::saveSuffixFollowsFileType_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("beach, PNG") << pngFilter << QStringLiteral("beach") << QStringLiteral("beach.png");
    QTest::newRow("beach, BMP") << bmpFilter << QStringLiteral("beach") << QStringLiteral("beach.bmp");
    QTest::newRow("beach, JPEG") << jpegFilter << QStringLiteral("beach") << QStringLiteral("beach.jpg");
    QTest::newRow("beach.png, JPEG") << jpegFilter << QStringLiteral("beach.png") << QStringLiteral("beach.png");
    QTest::newRow("beach.tif, BMP") << bmpFilter << QStringLiteral("beach.tif") << QStringLiteral("beach.tif");
    // A web page is a folder, named with a slash at its end.
    QTest::newRow("beach mosaic, web page") << webPageFilter << QStringLiteral("beach mosaic")
                                            << QStringLiteral("beach mosaic/");
}

void TestImageFileDialogs::saveSuffixFollowsFileType()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    ModalWatch watch;
    QString chosenFilter;
    watch.when<QFileDialog>([&](QFileDialog *dialog) {
        // The dialog starts on another type than the one the user picks.
        chooseFileType(dialog, filter);
        chosenFilter = dialog->selectedNameFilter();
        typeFileName(dialog, typed);
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
    });

    const QString startFilter = filter == pngFilter ? bmpFilter : pngFilter;
    QString file;
    const int result = saveImageDialog(nullptr, file, dir.path(), startFilter);
    QVERIFY2(watch.problem.isEmpty(), qPrintable(watch.problem));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(chosenFilter, filter);
    QCOMPARE(normalised(QDir::cleanPath(file)), normalised(QDir::cleanPath(dir.filePath(expected))));
    QCOMPARE(file.endsWith(QLatin1Char('/')), expected.endsWith(QLatin1Char('/')));
}

void TestImageFileDialogs::overwriteQuestionNamesTheRealFile()
{
    // beach typed under PNG means beach.png: replacing it must be asked.
    QVERIFY(touch(dir.filePath(QStringLiteral("beach.png"))));
    ModalWatch watch;
    QString question;
    watch.when<QFileDialog>([&](QFileDialog *dialog) {
        chooseFileType(dialog, pngFilter);
        typeFileName(dialog, QStringLiteral("beach"));
        watch.when<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
        // Declined: the dialog stays for another name; the user cancels.
        if (dialog->isVisible())
            dialog->reject();
    });

    QString file = QStringLiteral("untouched");
    const int result = saveImageDialog(nullptr, file, dir.path(), QString());
    QVERIFY2(watch.problem.isEmpty(), qPrintable(watch.problem));
    QVERIFY2(question.contains(QLatin1String("beach.png")), qPrintable(question));
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(file, QStringLiteral("untouched"));
}

// The open dialogs' first type lists each suffix of the formats read on
// this machine, the same list Add Folder uses: a folder of phone photos
// shows its pictures.
void TestImageFileDialogs::readableFilterListsWhatIsRead_data()
{
    QTest::addColumn<QString>("suffix");
    for (const char *suffix : {"jpg", "jpeg", "png", "bmp", "heic", "avif", "webp", "tif", "tiff", "jxl", "dng", "cr2", "nef"})
        QTest::newRow(suffix) << QString::fromLatin1(suffix);
}

void TestImageFileDialogs::readableFilterListsWhatIsRead()
{
    QFETCH(QString, suffix);
    const QString filter = openImageFilter();
    const bool read = QImageReader::supportedImageFormats().contains(suffix.toLatin1());
    QCOMPARE(filter.contains(QStringLiteral("*.") + suffix + QLatin1Char(' '))
                 || filter.contains(QStringLiteral("*.") + suffix + QLatin1Char(')')),
             read);
    // The formats the program's packages bring are read here.
    if (suffix != QLatin1String("cr2") && suffix != QLatin1String("nef"))
        QVERIFY2(read, qPrintable(suffix));

    // A file of the type shows in the dialog under the selected type.
    QTemporaryDir photos;
    QVERIFY(touch(photos.filePath(QStringLiteral("phone.") + suffix)));
    ModalWatch watch;
    QStringList shown;
    watch.when<QFileDialog>([&](QFileDialog *dialog) {
        auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        // The folder is read in the background.
        if (read)
            QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
        else
            QTest::qWait(500);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
        dialog->reject();
    }, 750, false);
    QStringList files;
    openImageDialog(nullptr, files, photos.path(), QFileDialog::ExistingFile);
    QVERIFY2(watch.problem.isEmpty(), qPrintable(watch.problem));
    QCOMPARE(shown.contains(QStringLiteral("phone.") + suffix), read);
}

// The name box starts with the background's name and "mosaic", with the
// extension of the type the dialog starts on (the last one used).
void TestImageFileDialogs::saveSuggestsAName_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("lastType");
    QTest::addColumn<QString>("expected");
    QTest::newRow("beach, nothing saved yet") << QStringLiteral("/photos/beach.jpg") << QString()
                                              << QStringLiteral("beach mosaic.jpg");
    QTest::newRow("two dots, PNG last") << QStringLiteral("/photos/my.trip.heic") << QStringLiteral("png")
                                        << QStringLiteral("my.trip mosaic.png");
    QTest::newRow("no background file, BMP last") << QString() << QStringLiteral("bmp")
                                                  << QStringLiteral("mosaic.bmp");
    // A web page's folder has no extension.
    QTest::newRow("beach, web page last") << QStringLiteral("/photos/beach.jpg") << QStringLiteral("web")
                                          << QStringLiteral("beach mosaic");
}

void TestImageFileDialogs::saveSuggestsAName()
{
    QFETCH(QString, background);
    QFETCH(QString, lastType);
    QFETCH(QString, expected);
    const QString suffix = QFileInfo(expected).suffix();
    QCOMPARE(suffix.isEmpty() ? suggestedMosaicName(background)
                              : suggestedMosaicName(background) + QLatin1Char('.') + suffix, expected);
    ModalWatch watch;
    QString typed;
    QString type;
    watch.when<QFileDialog>([&](QFileDialog *dialog) {
        typed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        type = dialog->selectedNameFilter();
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
    });
    QString file;
    QCOMPARE(saveImageDialog(nullptr, file, dir.path(), saveFilterForSuffix(lastType), suggestedMosaicName(background)),
             int(QDialog::Accepted));
    QVERIFY2(watch.problem.isEmpty(), qPrintable(watch.problem));
    QCOMPARE(typed, expected);
    QCOMPARE(type, saveFilterForSuffix(lastType));
    QCOMPARE(normalised(QDir::cleanPath(file)), normalised(dir.filePath(expected)));
}

// The save dialog starts in the remembered folder unless tiles were taken
// from it or from a folder above it; then in the next folder that holds no
// tile (Pictures, Documents, home), never in a missing one.
void TestImageFileDialogs::saveNeverStartsAmongTheTiles_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("tileFolders");
    QTest::addColumn<bool>("keepsRemembered");
    QTest::newRow("no tile there") << QStringLiteral("out") << QStringList{QStringLiteral("tiles")} << true;
    QTest::newRow("the tiles' folder") << QStringLiteral("tiles") << QStringList{QStringLiteral("tiles")} << false;
    QTest::newRow("under a tiles folder") << QStringLiteral("tiles/sub") << QStringList{QStringLiteral("x"), QStringLiteral("tiles")} << false;
    QTest::newRow("same name start") << QStringLiteral("tiles2") << QStringList{QStringLiteral("tiles")} << true;
    QTest::newRow("missing folder") << QStringLiteral("gone") << QStringList{QStringLiteral("tiles")} << false;
}

void TestImageFileDialogs::saveNeverStartsAmongTheTiles()
{
    QFETCH(QString, remembered);
    QFETCH(QStringList, tileFolders);
    QFETCH(bool, keepsRemembered);
    QTemporaryDir root;
    for (const QString &folder : {QStringLiteral("out"), QStringLiteral("tiles/sub"), QStringLiteral("tiles2"), QStringLiteral("x")})
        QVERIFY(QDir(root.path()).mkpath(folder));
    QStringList avoided;
    for (const QString &folder : qAsConst(tileFolders))
        avoided << root.filePath(folder);
    // Pictures, Documents and home are left out when they hold tiles too.
    const QString start = saveStartFolder({root.filePath(remembered)}, avoided);
    if (keepsRemembered) {
        QCOMPARE(start, QDir::cleanPath(root.filePath(remembered)));
        return;
    }
    QVERIFY(start != QDir::cleanPath(root.filePath(remembered)));
    for (const QString &folder : qAsConst(avoided))
        QVERIFY2(!QString(start + QLatin1Char('/')).startsWith(QString(folder + QLatin1Char('/'))), qPrintable(start));
    QVERIFY(start.isEmpty() || QFileInfo(start).isDir());

    // Tiles right in every fallback leave nothing to suggest but a folder
    // that holds none.
    const QString home = QDir::homePath();
    const QString none = saveStartFolder({root.filePath(QStringLiteral("tiles"))},
                                         {root.filePath(QStringLiteral("tiles")), home, QStringLiteral("/")});
    QVERIFY2(none.isEmpty(), qPrintable(none));
}

QTEST_MAIN(TestImageFileDialogs)
#include "tst_imagefiledialogs.moc"
