#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Notices the window system asking to close a top-level window while a
// modal dialog blocks that window. Qt drops such a request silently (a
// blocked window takes no close event), so the user's click on the close
// button would go unanswered; this watcher takes it off the X11 connection
// first and announces it instead. Other window systems have no such hook:
// there the watcher stays silent and the request is dropped as before.
class CloseRequestWatcher : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Watches `window` (its top-level window) from now until destroyed.
    explicit CloseRequestWatcher(QWidget *window, QObject *parent = nullptr);
    ~CloseRequestWatcher() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

signals:
    // The window system asked to close the window; delivered queued, after
    // the native event has been handled.
    void closeRequested();

private:
    QPointer<QWidget> window;
};
