// Measuring driver of the live mosaic benchmark (run.sh drives it):
//   benchlive BACKGROUND TILE_DIR [CASE...]
// drives the real main window as a user does: the background page, the
// tiles page with the pictures of TILE_DIR (Add Folder), the first
// generation, then the mosaic page with Live checked. For each CASE it
// changes one option at a time and times, from the change to the frame
// that shows it on screen (the view's frameSwapped after the page's
// liveMosaicShown), the first live picture (the preview, or the full
// mosaic when no preview came first) and the full mosaic (exact). As the
// reference, in the same run, the same kind of change is made with Live
// off and Generate clicked, as the page works without the live mode, up
// to the frame that shows the new mosaic.
//
// Cases (default: columns tint drag tilesize largest):
//   columns   the column count, one step at a time (the grid changes,
//             the cells are cached at the tile size)
//   tint      the tint strength, five points at a time (the grid stays)
//   drag      the tint strength and the column count sliders dragged for
//             3 s (a step every 16 ms): the largest gap between the ticks
//             of a 5 ms timer on the GUI thread, against the same timer
//             while the window stands idle
//   tilesize  the tile size, each time to a size not made before; the
//             reference is a cold generation at a new size
//   largest   200 columns and tiles of 140: the tint strength changed
//
// Environment: CHANGES (live changes per case, default 20), REFERENCE
// (reference generations per case, default 3).
//
// Prints one line per measurement:
//   CASE WHAT count median-ms min-ms [reference-median-ms reference-min-ms]
// and, per case, where the time goes: from the change to the page's
// signal (the render), from the signal to the view's paint (waiting for
// the frame), and the paint with its texture upload up to the swap.

#include "appidentity.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqopenglimageframe.h"
#include "iqsettings.h"
#include "iqtilesframe.h"
#include "mainwindow.h"
#include "montageproject.h"
#include "qopenglimagewindow.h"
#include "tilelibrary.h"
#include "translation.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

QElapsedTimer clock_;
QString rendererState;

double nowMs()
{
    return clock_.nsecsElapsed() / 1e6;
}

double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

double minimum(const std::vector<double> &values)
{
    return values.empty() ? -1 : *std::min_element(values.begin(), values.end());
}

} // namespace

// Watches the page and its view: when the page hands a live picture to
// the view, when the view starts the next paint and when that frame is
// swapped; and, for the reference, the first frame that shows another
// picture than before.
class Probe : public QObject
{
    Q_OBJECT

public:
    // Times in ms of the clock, -1 while not seen; [0] preview, [1] exact.
    struct Change
    {
        double start = -1;
        double signal[2] = {-1, -1};
        double paint[2] = {-1, -1};
        double swap[2] = {-1, -1};
        int shown[2] = {0, 0};
    };

    explicit Probe(QOpenGLImageWindow *view)
        : view(view)
    {
        view->installEventFilter(this);
        connect(view, &QOpenGLWindow::frameSwapped, this, &Probe::frameSwapped);
    }

    QOpenGLImageWindow *view;
    Change change;
    bool awaitingPaint[2] = {false, false};
    bool awaitingSwap[2] = {false, false};
    // The reference: the picture shown before, and the first paint and
    // swap that show another.
    qint64 referenceKey = 0;
    bool awaitingReference = false;
    double referencePaint = -1;
    double referenceSwap = -1;
    int frames = 0;
    // Called after every event recorded.
    std::function<void()> notify;

    void startChange()
    {
        change = Change();
        change.start = nowMs();
        awaitingPaint[0] = awaitingPaint[1] = awaitingSwap[0] = awaitingSwap[1] = false;
    }

    void startReference()
    {
        referenceKey = view->image().cacheKey();
        referencePaint = referenceSwap = -1;
        awaitingReference = true;
    }

    // The first live picture on screen: the preview, or the full mosaic
    // when it came first.
    double firstSwap() const
    {
        if (change.swap[0] < 0)
            return change.swap[1];
        if (change.swap[1] < 0)
            return change.swap[0];
        return std::min(change.swap[0], change.swap[1]);
    }

public slots:
    void failed(int failure)
    {
        rendererState += QStringLiteral(" failed %1").arg(failure);
    }

    void liveMosaicShown(bool exact)
    {
        const int k = exact ? 1 : 0;
        ++change.shown[k];
        if (change.signal[k] < 0) {
            change.signal[k] = nowMs();
            awaitingPaint[k] = true;
        }
        if (notify)
            notify();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A frame starts on a paint request, or at once when the window
        // is uncovered (as when the waiting dialog closes).
        if (watched == view && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)) {
            const double t = nowMs();
            for (int k = 0; k < 2; ++k) {
                if (awaitingPaint[k]) {
                    change.paint[k] = t;
                    awaitingPaint[k] = false;
                    awaitingSwap[k] = true;
                }
            }
            if (awaitingReference && referencePaint < 0 && view->image().cacheKey() != referenceKey)
                referencePaint = t;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void frameSwapped()
    {
        const double t = nowMs();
        ++frames;
        // A picture uploaded in slices is on screen with the first frame
        // after its last slice.
        for (int k = 0; k < 2; ++k) {
            if ((awaitingSwap[k] || awaitingPaint[k]) && !view->isUploading()) {
                change.swap[k] = t;
                awaitingSwap[k] = awaitingPaint[k] = false;
            }
        }
        if (awaitingReference && view->image().cacheKey() != referenceKey) {
            referenceSwap = t;
            awaitingReference = false;
        }
        if (notify)
            notify();
    }
};

namespace {

MainWindow *window = nullptr;
IQMontageFrame *page = nullptr;
Probe *probe = nullptr;
QCheckBox *live = nullptr;
QPushButton *generate = nullptr;
int changes = 20;
int references = 3;

// Runs the event loop until `done` holds (checked at every event the
// probe records and every 50 ms) or `timeoutMs` passes.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    if (probe) {
        probe->notify = [&] {
            if (done())
                loop.quit();
        };
    }
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(50);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (probe)
        probe->notify = nullptr;
    return done();
}

// Lets the window stand for `ms` (the background work of the last change
// ends, the next one starts from rest).
void rest(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QAbstractSlider *slider(const char *name)
{
    auto *s = child<QAbstractSlider>(page, name);
    if (!s) {
        std::fprintf(stderr, "the mosaic page has no %s\n", name);
        std::exit(1);
    }
    return s;
}

struct Series
{
    std::vector<double> first, exact, reference;
    std::vector<double> render[2], wait[2], paint[2];
    std::vector<double> referencePaint;
    int previews = 0;
    int failures = 0;
};

// One live change: `apply` changes the option; waits for the full mosaic
// on screen.
void liveChange(Series &series, const std::function<void()> &apply, int timeoutMs)
{
    probe->startChange();
    apply();
    const bool ok = waitFor([] { return probe->change.swap[1] >= 0; }, timeoutMs);
    const Probe::Change &c = probe->change;
    if (!ok) {
        ++series.failures;
        return;
    }
    if (qEnvironmentVariableIsSet("VERBOSE"))
        std::printf("  change: first %.1f exact %.1f (signals %.1f %.1f, previews %d)\n", probe->firstSwap() - c.start,
                    c.swap[1] - c.start, c.signal[0] - c.start, c.signal[1] - c.start, c.shown[0]);
    series.first.push_back(probe->firstSwap() - c.start);
    series.exact.push_back(c.swap[1] - c.start);
    series.previews += c.shown[0];
    for (int k = 0; k < 2; ++k) {
        if (c.signal[k] < 0)
            continue;
        series.render[k].push_back(c.signal[k] - c.start);
        if (c.paint[k] >= 0) {
            series.wait[k].push_back(c.paint[k] - c.signal[k]);
            series.paint[k].push_back(c.swap[k] - c.paint[k]);
        }
    }
    rest(150);
}

// One reference: with Live off, `apply` changes the option and Generate
// makes the mosaic (its modal waiting dialog included); up to the first
// frame that shows it.
void referenceChange(Series &series, const std::function<void()> &apply, int timeoutMs)
{
    const bool wasLive = live && live->isChecked();
    if (wasLive)
        live->setChecked(false);
    rest(100);
    probe->startReference();
    const double start = nowMs();
    apply();
    generate->click();
    if (waitFor([] { return probe->referenceSwap >= 0; }, timeoutMs)) {
        series.reference.push_back(probe->referenceSwap - start);
        if (probe->referencePaint >= 0)
            series.referencePaint.push_back(probe->referenceSwap - probe->referencePaint);
    } else {
        ++series.failures;
    }
    probe->awaitingReference = false;
    if (wasLive)
        live->setChecked(true);
    rest(300);
}

// Live changes and references in turns, so that other work on the machine
// weighs on both alike: `next(i)` makes the i-th change of the case (live
// or not, so that each differs from the one before).
void measure(Series &series, const std::function<void(int)> &next, int timeoutMs)
{
    int made = 0;
    int step = 0;
    for (int r = 0; r <= references; ++r) {
        const int until = live ? (changes * (r + 1)) / (references + 1) : 0;
        for (; made < until; ++made)
            liveChange(series, [&] { next(step++); }, timeoutMs);
        if (r < references)
            referenceChange(series, [&] { next(step++); }, timeoutMs);
    }
}

void printLine(const char *name, const char *what, const std::vector<double> &values,
               const std::vector<double> *reference = nullptr)
{
    std::printf("%-9s %-14s %3zu %9.1f %9.1f %9.1f", name, what, values.size(), median(values), minimum(values),
                maximum(values));
    if (reference && !reference->empty()) {
        std::printf(" %9.1f %9.1f %6.2f %6.2f", median(*reference), minimum(*reference),
                    median(values) / median(*reference), minimum(values) / minimum(*reference));
    }
    std::printf("\n");
    std::fflush(stdout);
}

void report(const char *name, const Series &series)
{
    if (!series.first.empty()) {
        printLine(name, "first", series.first, &series.reference);
        printLine(name, "exact", series.exact, &series.reference);
    }
    printLine(name, "reference", series.reference);
    if (!series.first.empty()) {
        std::printf("%-9s where: previews %d of %zu changes; median ms", name, series.previews,
                    series.first.size());
        const char *kinds[2] = {"preview", "exact"};
        for (int k = 0; k < 2; ++k) {
            if (series.render[k].empty())
                continue;
            std::printf("; %s render %.1f, wait %.1f, paint %.1f", kinds[k], median(series.render[k]),
                        median(series.wait[k]), median(series.paint[k]));
        }
        std::printf("; reference paint %.1f\n", median(series.referencePaint));
    }
    if (series.failures)
        std::printf("%-9s %d changes not shown in time\n", name, series.failures);
    std::fflush(stdout);
}

// Sets a slider with Live on and waits until its full mosaic is shown;
// with Live off (or no live mode) generates it.
// Whether the view shows the full mosaic of the options the page shows
// (not a preview, nothing out of date).
bool fullMosaicShown()
{
    const MontageGeometry full = MontageProject::instance()->geometry(page->montageSettings());
    const QImage *shown = page->image();
    return !page->isOutOfDate() && shown && shown->width() == full.width && shown->height() == full.height;
}

// A live change whose mosaic does not come in time is made with Generate
// instead, which also ends whatever the live mode was doing.
void settle(QAbstractSlider *s, int value, int timeoutMs = 120000)
{
    if (s->value() == value && !page->isOutOfDate())
        return;
    Series ignored;
    if (live) {
        // Back at the options shown, nothing is rendered.
        s->setValue(value);
        if (waitFor(fullMosaicShown, timeoutMs)) {
            rest(150);
            return;
        }
        std::printf("%-9s no live mosaic of %s %d within %d s: generated instead\n", "settle",
                    qPrintable(s->objectName()), value, timeoutMs / 1000);
    }
    referenceChange(ignored, [&] { s->setValue(value); }, 600000);
}

// A value that walks to and fro between `low` and `high` by `step`,
// starting at `start` and going down first.
std::function<int(int)> walk(int start, int low, int high, int step)
{
    auto values = std::make_shared<std::vector<int>>();
    int v = start;
    int direction = -1;
    for (int i = 0; i < 2000; ++i) {
        if (v + direction * step < low || v + direction * step > high)
            direction = -direction;
        v += direction * step;
        values->push_back(v);
    }
    return [values](int i) { return values->at(size_t(i)); };
}

void columnsCase()
{
    QAbstractSlider *s = slider("columnCountSlider");
    const auto value = walk(s->value(), 90, 110, 1);
    Series series;
    measure(series, [&](int i) { s->setValue(value(i)); }, 60000);
    report("columns", series);
    settle(s, MontageSettings().columnCount);
}

void tintCase(const char *name, int timeoutMs)
{
    QAbstractSlider *s = slider("tintStrengthSlider");
    const auto value = walk(s->value(), 0, 100, 5);
    Series series;
    measure(series, [&](int i) { s->setValue(value(i)); }, timeoutMs);
    report(name, series);
    settle(s, MontageSettings().tintStrength, timeoutMs);
}

void tileSizeCase()
{
    QAbstractSlider *s = slider("tileSizeSlider");
    // Sizes not made before in this run: above the default, one each.
    const int from = MontageSettings().tileWidth + 1;
    Series series;
    measure(series, [&](int i) { s->setValue(from + i); }, 180000);
    report("tilesize", series);
    settle(s, MontageSettings().tileWidth);
}

// The largest gap between the ticks of a 5 ms timer while `run` lasts.
double largestGap(int durationMs, const std::function<void()> &startRun, const std::function<void()> &endRun)
{
    double last = nowMs();
    double gap = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const double t = nowMs();
        gap = std::max(gap, t - last);
        last = t;
    });
    ticks.start(5);
    QEventLoop loop;
    if (startRun)
        startRun();
    QTimer::singleShot(durationMs, &loop, &QEventLoop::quit);
    loop.exec();
    gap = std::max(gap, nowMs() - last);
    if (endRun)
        endRun();
    return gap;
}

void dragCase()
{
    std::vector<double> idle;
    for (int r = 0; r < 3; ++r)
        idle.push_back(largestGap(3000, nullptr, nullptr));
    printLine("drag", "idle-gap", idle);
    struct
    {
        const char *name;
        const char *slider;
        int low, high;
    } drags[] = {{"drag-tint", "tintStrengthSlider", 0, 100}, {"drag-cols", "columnCountSlider", 60, 200}};
    for (const auto &drag : drags) {
        QAbstractSlider *s = slider(drag.slider);
        const int start = s->value();
        std::vector<double> gaps;
        std::vector<double> released;
        int lost = 0;
        int shown[2] = {0, 0};
        int frames = 0;
        for (int r = 0; r < 3; ++r) {
            const auto value = walk(s->value(), drag.low, drag.high, 1);
            int step = 0;
            QTimer steps;
            QObject::connect(&steps, &QTimer::timeout, [&] { s->setSliderPosition(value(step++)); });
            probe->startChange();
            const int framesBefore = probe->frames;
            gaps.push_back(largestGap(
                3000,
                [&] {
                    s->setSliderDown(true);
                    steps.start(16);
                },
                [&] {
                    steps.stop();
                    s->setSliderDown(false);
                }));
            frames += probe->frames - framesBefore;
            if (qEnvironmentVariableIsSet("VERBOSE"))
                std::printf("%s: %d steps, value %d, down %d\n", drag.name, step, s->value(), int(s->isSliderDown()));
            shown[0] += probe->change.shown[0];
            shown[1] += probe->change.shown[1];
            // From the release to the full mosaic of the last position; a
            // render whose result never comes counts as lost.
            const double release = nowMs();
            probe->startChange();
            if (waitFor(fullMosaicShown, 30000))
                released.push_back((probe->change.swap[1] >= 0 ? probe->change.swap[1] : nowMs()) - release);
            else
                ++lost;
            if (qEnvironmentVariableIsSet("VERBOSE"))
                std::printf("%s: after the release %d previews, %d full mosaics, out of date %d%s\n", drag.name,
                            probe->change.shown[0], probe->change.shown[1], int(page->isOutOfDate()),
                            qPrintable(rendererState));
            rest(300);
        }
        printLine(drag.name, "largest-gap", gaps, &idle);
        printLine(drag.name, "release-exact", released);
        if (lost)
            std::printf("%-9s %d of 3 drags: no full mosaic of the last position within 30 s of the release\n",
                        drag.name, lost);
        std::printf("%-9s shown while dragging: %d frames, %d previews, %d full mosaics in %d s\n", drag.name,
                    frames, shown[0], shown[1], 3 * 3);
        settle(s, start);
    }
}

void largestCase()
{
    QAbstractSlider *columns = slider("columnCountSlider");
    QAbstractSlider *size = slider("tileSizeSlider");
    const double start = nowMs();
    settle(columns, columns->maximum(), 600000);
    settle(size, size->maximum(), 600000);
    std::printf("largest   reached in %.1f s (decoding every tile at %d)\n", (nowMs() - start) / 1000,
                size->maximum());
    tintCase("largest", 600000);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    setApplicationIdentity();
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("fusion")))
        QApplication::setStyle(style);
    loadTranslation();

    QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: benchlive BACKGROUND TILE_DIR [columns|tint|drag|tilesize|largest...]\n");
        return 2;
    }
    QStringList cases = args.mid(3);
    if (cases.isEmpty())
        cases = QStringList {QStringLiteral("columns"), QStringLiteral("tint"), QStringLiteral("drag"),
                             QStringLiteral("tilesize"), QStringLiteral("largest")};
    changes = qMax(1, qEnvironmentVariableIntValue("CHANGES") ? qEnvironmentVariableIntValue("CHANGES") : 20);
    references = qMax(1, qEnvironmentVariableIntValue("REFERENCE") ? qEnvironmentVariableIntValue("REFERENCE") : 3);
    clock_.start();

    // The tile cache as the program sets it up.
    const IQSettings *stored = IQSettings::instance();
    TileLibrary tileLibrary(TileLibrary::defaultFolder(),
                            qint64(stored->tileCacheMemoryMB(TileLibrary::DefaultMemoryMB)) << 20,
                            qint64(stored->tileCacheDiskMB(TileLibrary::DefaultDiskMB)) << 20);
    MontageProject::instance()->setTileLibrary(&tileLibrary);

    MainWindow mainWindow;
    window = &mainWindow;
    mainWindow.show();

    // Step 1: the background.
    mainWindow.openBackgroundFile(args.at(1));
    auto *toTiles = child<QPushButton>(mainWindow.backgroundFrame(), "nextButn");
    if (!toTiles || !toTiles->isEnabled()) {
        std::fprintf(stderr, "cannot read the background\n");
        return 1;
    }
    toTiles->click();

    // Step 2: Add Folder, and every thumbnail made. The GUI thread's
    // largest gap and the process's processor time meanwhile.
    IQTilesFrame *tiles = mainWindow.tilesFrame();
    auto *list = child<QListWidget>(tiles, "tileListView");
    bool added = false;
    QObject::connect(tiles, &IQTilesFrame::foldersAdded, [&] { added = true; });
    const double addStart = nowMs();
    const double addProcessor = processorSeconds();
    double addGap = 0;
    {
        double last = nowMs();
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const double t = nowMs();
            addGap = std::max(addGap, t - last);
            last = t;
        });
        ticks.start(5);
        tiles->addFolders({args.at(2)});
        const auto thumbnailsMade = [&] {
            if (!added)
                return false;
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->data(IQTilesFrame::TileTaskRole).isValid())
                    return false;
            }
            return true;
        };
        waitFor(thumbnailsMade, 1800000);
    }
    std::printf("add       %d photos: %.1f s, processor %.1f s, largest tick gap %.1f ms\n", list->count(),
                (nowMs() - addStart) / 1000, processorSeconds() - addProcessor, addGap);

    // The first generation, from the tiles page.
    const double firstStart = nowMs();
    const double firstProcessor = processorSeconds();
    child<QPushButton>(tiles, "nextButn")->click();
    if (!waitFor([&] { return mainWindow.currentStep() == 2; }, 1800000)) {
        std::fprintf(stderr, "no first mosaic\n");
        return 1;
    }
    std::printf("first     generation: %.1f s, processor %.1f s\n", (nowMs() - firstStart) / 1000,
                processorSeconds() - firstProcessor);

    // Step 3: the mosaic page's view.
    page = mainWindow.montageFrame();
    QOpenGLImageWindow *view = nullptr;
    for (QWindow *w : QGuiApplication::allWindows()) {
        auto *candidate = qobject_cast<QOpenGLImageWindow *>(w);
        if (candidate && page->image() && candidate->image().cacheKey() == page->image()->cacheKey())
            view = candidate;
    }
    for (QWindow *w : QGuiApplication::allWindows()) {
        auto *candidate = qobject_cast<QOpenGLImageWindow *>(w);
        if (!view && candidate && candidate->isExposed())
            view = candidate;
    }
    if (!view) {
        std::fprintf(stderr, "no view on the mosaic page\n");
        return 1;
    }
    Probe watcher(view);
    probe = &watcher;
    generate = child<QPushButton>(page, "generateButton");
    live = child<QCheckBox>(page, "liveCheckBox");
    if (live && !QObject::connect(page, SIGNAL(liveMosaicShown(bool)), &watcher, SLOT(liveMosaicShown(bool))))
        live = nullptr;
    if (qEnvironmentVariableIsSet("VERBOSE")) {
        for (QObject *o : page->findChildren<QObject *>()) {
            if (QLatin1String(o->metaObject()->className()) == QLatin1String("IQLiveMontage")) {
                QObject::connect(o, SIGNAL(failed(int)), &watcher, SLOT(failed(int)));
            }
        }
    }
    if (!live)
        std::printf("the page has no live mode: the references only\n");
    else
        live->setChecked(true);
    rest(1000);
    std::printf("view      %d x %d; %d live changes and %d references per case; ms: count median min max "
                "[reference median, min, ratios median/median min/min]\n",
                view->width(), view->height(), changes, references);
    std::fflush(stdout);

    for (const QString &name : cases) {
        if (name == QLatin1String("columns"))
            columnsCase();
        else if (name == QLatin1String("tint"))
            tintCase("tint", 60000);
        else if (name == QLatin1String("drag"))
            dragCase();
        else if (name == QLatin1String("tilesize"))
            tileSizeCase();
        else if (name == QLatin1String("largest"))
            largestCase();
        else
            std::fprintf(stderr, "no case %s\n", qPrintable(name));
    }
    MontageProject::instance()->setTileLibrary(nullptr);
    return 0;
}

#include "benchlive.moc"
