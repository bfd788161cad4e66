#pragma once

#include "iqopenglimageframe.h"

#include <QImage>

class QMimeData;
namespace Ui { class IQBackgroundFrame; }

// Step 1 of the wizard: the user picks the background image. The page shows
// it in the zoomable view with its size, stores it in the project and
// enables Next once an image has been read.
class IQBackgroundFrame : public IQOpenGLImageFrame
{
    Q_OBJECT

public:
    explicit IQBackgroundFrame(QWidget *parent = nullptr);
    ~IQBackgroundFrame() override;

    // Asks for an image file (starting in the remembered folder) and reads it.
    void selectBackground();
    // Opens `path` as a file chosen in the open dialog is opened: its folder
    // is remembered and the file read.
    void openBackgroundFile(const QString &path);
    // Reads `path` on a worker thread behind the waiting dialog.
    void readBackground(const QString &path);
    // The one local picture file a drag holds; empty for anything else
    // (several files, a folder, another kind of file, a place that is not
    // local).
    static QString droppedPicture(const QMimeData *mime);
    // Shows `image` as the background and stores it in the project; a null
    // image tells the user the file could not be opened and changes nothing.
    void setBackgroundImage(const QImage &image);

    // Drops the background: the page shows none and Next waits for one.
    void clearBackground();

    // Shows the page again with the project's background.
    void showPage();
    // Releases the view's image and hides the page.
    void hidePage();
    void setPageHidden(bool hidden);

signals:
    // A new background is shown; `image` is the view's image.
    void imageChanged(const QImage *image);
    void next(QFrame *frame);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_selectBKButton_clicked();
    void on_nextButn_clicked();

private:
    Ui::IQBackgroundFrame *ui;
};
