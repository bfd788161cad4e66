#include "qopenglimagewindow.h"

#include "imagereduction.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaType>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Debug lines (the context, how each image is cut into pieces) are for
// developers: off unless asked for, for example with
// QT_LOGGING_RULES="tesselon.view.imagewindow.debug=true".
Q_LOGGING_CATEGORY(lcImageWindow, "tesselon.view.imagewindow", QtInfoMsg)

namespace {

// The side of the square pieces uploaded where the view is zoomed in: small
// enough that the pieces one view needs waste little beyond its edges, large
// enough that a view needs few of them.
constexpr int PieceSide = 512;

quint64 pieceKey(int level, int column, int row)
{
    return (quint64(level) << 48) | (quint64(row) << 24) | quint64(column);
}

} // namespace

QOpenGLImageWindow::QOpenGLImageWindow()
    : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate, nullptr)
{
    qRegisterMetaType<GLenum>("GLenum");

    // Drawing uses the fixed-function pipeline. The platform's default
    // context offers it; only an application-wide request for a core
    // profile has to be turned into a compatibility profile here.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    if (format.profile() == QSurfaceFormat::CoreProfile) {
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        setFormat(format);
    }

    m_stagedTimer.setSingleShot(true);
    m_stagedTimer.setInterval(0);
    connect(&m_stagedTimer, &QTimer::timeout, this, &QOpenGLImageWindow::uploadStagedSlice);
    connect(this, &QOpenGLWindow::frameSwapped, this, [this] {
        if (m_imageDrawn) {
            m_imageDrawn = false;
            emit imageShown();
        }
    });
}

QOpenGLImageWindow::~QOpenGLImageWindow()
{
    deleteTextures();
}

void QOpenGLImageWindow::setImage(const QImage &image)
{
    install(image, image.size(), false, PreparedImageLevel(), true);
}

void QOpenGLImageWindow::setImage(const QImage &image, const PreparedImageLevel &prepared)
{
    install(image, image.size(), false, prepared, true);
}

void QOpenGLImageWindow::setPreview(const QImage &preview, const QSize &fullSize)
{
    if (preview.isNull() || fullSize.isEmpty())
        install(QImage(), QSize(), false, PreparedImageLevel(), true);
    else
        install(preview, fullSize, true, PreparedImageLevel(), true);
}

void QOpenGLImageWindow::replaceImage(const QImage &image, const PreparedImageLevel &prepared)
{
    if (image.isNull())
        install(QImage(), QSize(), false, PreparedImageLevel(), true);
    else
        stage(image, image.size(), false, prepared);
}

void QOpenGLImageWindow::replacePreview(const QImage &preview, const QSize &fullSize)
{
    if (preview.isNull() || fullSize.isEmpty())
        install(QImage(), QSize(), false, PreparedImageLevel(), true);
    else
        stage(preview, fullSize, true, PreparedImageLevel());
}

void QOpenGLImageWindow::install(const QImage &image, const QSize &shownSize, bool preview,
                                 const PreparedImageLevel &prepared, bool repaint)
{
    // Whatever was on its way is overtaken.
    dropStaged();
    // The prepared level is taken for the image it was made from only (the
    // key changes with any change of the image's pixels).
    const int level = image.isNull() || preview ? 0 : levelFor(image.size(), m_textureBudget);
    const QImage source = level > 0 ? preparedSource(image, level, prepared) : QImage();
    if (image.isNull()) {
        m_image = QImage();
        m_shownSize = QSize();
        m_preview = false;
        deleteTextures();
    } else {
        // An ARGB32 image is shared, not copied.
        m_image = image.convertToFormat(QImage::Format_ARGB32);
        m_shownSize = shownSize;
        m_preview = preview;
    }
    m_tiles.clear();
    m_reducedLevel = 0;
    m_reducedBytes = 0;
    setLevelScale();

    // Before the first expose there is no context; initializeGL uploads the
    // stored image then, with the level prepared for it.
    if (!m_glInitialized) {
        m_waitingLevel = source;
        return;
    }
    m_waitingLevel = QImage();

    // Pieces belong to the image shown before.
    deletePieces();
    if (!m_image.isNull()) {
        uploadImage(source);
        updateFit(m_shownSize.width(), m_shownSize.height());
    }
    imageChanged(repaint);
}

void QOpenGLImageWindow::imageChanged(bool repaint)
{
    // The next frame is the first to show it; one frame, however many
    // changes of the view port come with it.
    m_imageUndrawn = true;
    m_imageDrawn = false;
    if (repaint && isVisible())
        update();
}

int QOpenGLImageWindow::levelFor(const QSize &size, qint64 textureBudget)
{
    // The lowest level whose textures fit into a third of the budget; the
    // image itself when all of it fits.
    if (size.isEmpty() || textureBudget <= 0
        || ImageReduction::mipmappedBytes(size.width(), size.height()) <= textureBudget)
        return 0;
    int level = 1;
    while (level < ImageReduction::MaxLevel) {
        const QSize reduced = ImageReduction::levelSize(size, level);
        if (ImageReduction::mipmappedBytes(reduced.width(), reduced.height()) <= textureBudget / 3)
            break;
        ++level;
    }
    return level;
}

PreparedImageLevel QOpenGLImageWindow::prepareLevel(const QImage &image, qint64 textureBudget)
{
    PreparedImageLevel prepared;
    if (image.isNull())
        return prepared;
    prepared.imageSize = image.size();
    prepared.imageKey = image.cacheKey();
    prepared.textureBudget = textureBudget;
    prepared.level = levelFor(image.size(), qMax<qint64>(0, textureBudget));
    if (prepared.level > 0) {
        const QImage pixels = image.format() == QImage::Format_ARGB32
                || image.format() == QImage::Format_RGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
        prepared.reduced = ImageReduction::reduced(
            pixels, prepared.level,
            QRect(QPoint(0, 0), ImageReduction::levelSize(image.size(), prepared.level)),
            QThread::idealThreadCount());
    }
    return prepared;
}

QImage QOpenGLImageWindow::preparedSource(const QImage &image, int level,
                                          const PreparedImageLevel &prepared) const
{
    if (prepared.level != level || prepared.imageKey != image.cacheKey()
        || prepared.imageSize != image.size()
        || prepared.reduced.size() != ImageReduction::levelSize(image.size(), level))
        return QImage();
    return prepared.reduced.convertToFormat(QImage::Format_ARGB32);
}

void QOpenGLImageWindow::stage(const QImage &image, const QSize &shownSize, bool preview,
                               const PreparedImageLevel &prepared)
{
    if (!m_glInitialized || m_image.isNull()) {
        // Nothing on screen to keep: shown at once, at the fit.
        install(image, shownSize, preview, prepared, true);
        if (m_glInitialized)
            resetViewPort();
        return;
    }
    dropStaged();
    Staged &staged = m_staged;
    staged.level = preview ? 0 : levelFor(image.size(), m_textureBudget);
    staged.source = staged.level > 0 ? preparedSource(image, staged.level, prepared) : QImage();
    staged.image = image.convertToFormat(QImage::Format_ARGB32);
    if (staged.level == 0)
        staged.source = staged.image;
    staged.shownSize = shownSize;
    staged.preview = preview;
    const QSize levelSize = ImageReduction::levelSize(image.size(), staged.level);
    staged.tiles = ImageFit::pieceRects(levelSize.width(), levelSize.height(), pieceSizeLimit());
    makeCurrent();
    // The textures of the image shown before the last are used again: the
    // driver keeps their storage when the pieces have the same sizes, as
    // they do while a mosaic changes but its size.
    staged.textures = m_spareTextures;
    m_spareTextures.clear();
    createTextures(staged.textures, staged.tiles.size());
    // The first slice goes now: a small image is shown without a turn of
    // the event loop.
    uploadStagedSlice();
}

void QOpenGLImageWindow::uploadStagedSlice()
{
    Staged &staged = m_staged;
    if (staged.image.isNull())
        return;
    makeCurrent();
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    const GLint minFilter = m_mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    QElapsedTimer timer;
    timer.start();
    const int first = staged.uploaded;
    bool started = false;
    // A piece goes up in bands of rows of about two million image pixels
    // (reading 4^level of them for each pixel of a level made here), then
    // gets its mipmaps; a slice ends after the band or piece that passes
    // its time.
    while (staged.uploaded < staged.tiles.size()) {
        if (started && timer.elapsed() >= m_uploadTimePerSlice)
            break;
        started = true;
        const int i = staged.uploaded;
        const QRect rect = staged.tiles.at(i);
        glBindTexture(GL_TEXTURE_2D, staged.textures.at(i));
        Upload upload = Uploaded;
        if (staged.rows == 0 && !specifyTexture(rect.size(), minFilter, i, nullptr, 0))
            upload = UploadFailed;
        if (upload == Uploaded) {
            const qint64 sourcePixels = qint64(rect.width()) << (2 * staged.level);
            const int band = int(qBound<qint64>(1, (qint64(2) << 20) / sourcePixels, rect.height()));
            const QRect rows(rect.x(), rect.y() + staged.rows, rect.width(),
                             qMin(band, rect.height() - staged.rows));
            if (!staged.source.isNull()) {
                uploadRows(staged.source, rows, staged.rows);
            } else {
                // No level was prepared: it is made band by band.
                const QImage part = ImageReduction::reduced(staged.image, staged.level, rows,
                                                            QThread::idealThreadCount());
                if (part.isNull())
                    upload = UploadFailed;
                else
                    uploadRows(part, QRect(QPoint(0, 0), part.size()), staged.rows);
            }
            staged.rows += rows.height();
            if (upload == Uploaded && staged.rows < rect.height())
                continue;
            if (upload == Uploaded)
                upload = finishTexture(minFilter, i);
        }
        staged.rows = 0;
        if (upload != Uploaded) {
            // As for setImage: the pieces uploaded so far are drawn, the
            // others are left out.
            staged.tiles.resize(upload == UploadedWithoutMipmaps ? i + 1 : i);
            if (upload == UploadedWithoutMipmaps)
                staged.bytes += 4 * qint64(rect.width()) * rect.height();
            staged.uploaded = staged.tiles.size();
            break;
        }
        staged.bytes += m_mipmaps ? ImageReduction::mipmappedBytes(rect.width(), rect.height())
                                  : 4 * qint64(rect.width()) * rect.height();
        ++staged.uploaded;
    }
    qCDebug(lcImageWindow) << "slice: pieces" << first << "to" << staged.uploaded << "of"
                           << staged.tiles.size() << "in" << timer.elapsed() << "ms";
    if (staged.uploaded >= staged.tiles.size()) {
        commitStaged();
    } else {
        // The driver may defer the work; it starts now rather than in the
        // next frame.
        glFlush();
        m_stagedTimer.start();
    }
}

void QOpenGLImageWindow::commitStaged()
{
    const QSize oldShown = m_shownSize;
    const ImageFit::Fit oldFit = m_fit;
    const QViewerViewPort oldView = viewPort();

    deletePieces();
    m_spareTextures = m_textureIds;
    m_textureIds = m_staged.textures;
    m_tiles = m_staged.tiles;
    m_reducedLevel = m_staged.level;
    m_reducedBytes = m_staged.bytes;
    m_image = m_staged.image;
    m_shownSize = m_staged.shownSize;
    m_preview = m_staged.preview;
    m_staged = Staged();
    setLevelScale();

    // The same zoom and position for the same size; for another size the
    // same zoom relative to the fit and the same relative centre.
    if (oldShown != m_shownSize && oldFit.scale > 0.0f && width() > 0 && height() > 0) {
        const ImageFit::Fit newFit =
            ImageFit::fitImage(width(), height(), m_shownSize.width(), m_shownSize.height());
        applyViewPort(ImageFit::keepRelativeView(
            oldView, oldFit, oldShown.width(), oldShown.height(), newFit, m_shownSize.width(),
            m_shownSize.height(), ImageFit::maxZoomForScale(newFit.scale), width(), height()));
    }
    updateFit(m_shownSize.width(), m_shownSize.height());
    imageChanged(true);
}

void QOpenGLImageWindow::dropStaged()
{
    m_stagedTimer.stop();
    if (m_spareTextures.isEmpty())
        m_spareTextures = m_staged.textures;
    else if (!m_staged.textures.isEmpty()) {
        makeCurrent();
        glDeleteTextures(m_staged.textures.size(), m_staged.textures.constData());
    }
    m_staged = Staged();
}

void QOpenGLImageWindow::setLevelScale()
{
    if (m_preview && !m_image.isNull()) {
        m_levelScaleX = qreal(m_shownSize.width()) / m_image.width();
        m_levelScaleY = qreal(m_shownSize.height()) / m_image.height();
    } else {
        m_levelScaleX = m_levelScaleY = qreal(qint64(1) << m_reducedLevel);
    }
}

const QImage &QOpenGLImageWindow::image() const
{
    return m_image;
}

QSize QOpenGLImageWindow::shownSize() const
{
    return m_shownSize;
}

bool QOpenGLImageWindow::isPreview() const
{
    return m_preview;
}

bool QOpenGLImageWindow::isUploading() const
{
    return !m_staged.image.isNull();
}

void QOpenGLImageWindow::setUploadTimePerSlice(int milliseconds)
{
    m_uploadTimePerSlice = qMax(0, milliseconds);
}

int QOpenGLImageWindow::uploadTimePerSlice() const
{
    return m_uploadTimePerSlice;
}

float QOpenGLImageWindow::maxZoom() const
{
    return m_maxZoom;
}

void QOpenGLImageWindow::zoomAroundCenter(float zoom)
{
    applyViewPort(ImageFit::zoomAroundCenter(viewPort(), zoom, m_maxZoom, m_fit));
    update();
}

void QOpenGLImageWindow::resetViewPort()
{
    applyViewPort(QViewerViewPort());
    emit viewPortChanged(viewPort());
    update();
}

float QOpenGLImageWindow::glZoom() const
{
    return m_glZoom;
}

void QOpenGLImageWindow::setGlZoom(float zoom)
{
    m_glZoom = qMax(1.0f, qMin(m_maxZoom, zoom));
    update();
}

float QOpenGLImageWindow::glTranslationX() const
{
    return m_glTranslationX;
}

void QOpenGLImageWindow::setGlTranslationX(float x)
{
    m_glTranslationX = x;
    update();
}

float QOpenGLImageWindow::glTranslationY() const
{
    return m_glTranslationY;
}

void QOpenGLImageWindow::setGlTranslationY(float y)
{
    m_glTranslationY = y;
    update();
}

float QOpenGLImageWindow::glOpacity() const
{
    return m_glOpacity;
}

void QOpenGLImageWindow::setGlOpacity(float opacity)
{
    m_glOpacity = opacity;
    update();
}

void QOpenGLImageWindow::setTileSizeLimit(int pixels)
{
    m_tileSizeLimit = qMax(0, pixels);
}

int QOpenGLImageWindow::tileSizeLimit() const
{
    return m_tileSizeLimit;
}

QPointF QOpenGLImageWindow::imagePointAt(const QPointF &pos) const
{
    if (m_image.isNull())
        return QPointF(-1.0, -1.0);
    // Before the first expose the fit is not known yet; it is the one the
    // next paint uses.
    const ImageFit::Fit fit = m_fit.scale > 0.0f
        ? m_fit
        : ImageFit::fitImage(width(), height(), m_shownSize.width(), m_shownSize.height());
    return ImageFit::imagePoint(viewPort(), fit, pos, height());
}

bool QOpenGLImageWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        emit pointerLeft();
    return QOpenGLWindow::event(event);
}

void QOpenGLImageWindow::setTextureBudget(qint64 bytes)
{
    m_textureBudget = qMax<qint64>(0, bytes);
}

qint64 QOpenGLImageWindow::textureBudget() const
{
    return m_textureBudget;
}

qint64 QOpenGLImageWindow::textureBytes() const
{
    return m_reducedBytes + m_pieceBytes + m_staged.bytes;
}

int QOpenGLImageWindow::reducedLevel() const
{
    return m_reducedLevel;
}

int QOpenGLImageWindow::pendingPieces() const
{
    return m_pendingPieces;
}

void QOpenGLImageWindow::setPieceTimePerFrame(int milliseconds)
{
    // By default a frame spends up to 20 ms on pieces, then draws the rest
    // from the reduced level and leaves them to the next frames.
    m_pieceTimePerFrame = qMax(0, milliseconds);
}

void QOpenGLImageWindow::mousePressEvent(QMouseEvent *event)
{
#ifndef Q_OS_WIN
    if (event->button() == Qt::RightButton)
        emit contextMenuRequested(event->localPos().toPoint());
#endif
    m_lastMousePos = event->localPos().toPoint();
    if (event->button() == Qt::LeftButton)
        m_panning = true;
    else if (event->button() == Qt::MiddleButton)
        m_zoomDragging = true;
}

void QOpenGLImageWindow::mouseReleaseEvent(QMouseEvent *event)
{
#ifdef Q_OS_WIN
    if (event->button() == Qt::RightButton)
        emit contextMenuRequested(event->localPos().toPoint());
#else
    Q_UNUSED(event)
#endif
    m_panning = false;
    m_zoomDragging = false;
}

void QOpenGLImageWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    QOpenGLWindow::mouseDoubleClickEvent(event);
    resetViewPort();
}

void QOpenGLImageWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    // The pan goes first and takes the motion, so a drag with both buttons
    // down does not zoom.
    if (m_panning) {
        applyViewPort(ImageFit::pan(viewPort(), pos, m_lastMousePos));
        m_lastMousePos = pos;
        update();
    }
    if (m_zoomDragging) {
        applyViewPort(ImageFit::dragZoom(viewPort(), pos, m_lastMousePos, height()));
        m_lastMousePos = pos;
        update();
    }
    if (event->buttons() == Qt::NoButton)
        emit pointerMoved(pos);
}

void QOpenGLImageWindow::wheelEvent(QWheelEvent *event)
{
    QOpenGLWindow::wheelEvent(event);
    const QPoint pos = event->position().toPoint();
    applyViewPort(ImageFit::wheelZoom(viewPort(), event->angleDelta().y(), m_maxZoom, pos,
                                      height()));
    update();
    emit viewPortChanged(viewPort());
    event->accept();
}

void QOpenGLImageWindow::initializeGL()
{
    if (m_glInitialized)
        return;
    initializeOpenGLFunctions();
    m_glInitialized = true;

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    // glGenerateMipmap comes with framebuffer objects (OpenGL 3.0, or their
    // extensions on older drivers). Without it images are drawn as before,
    // sharp but shimmering when zoomed out.
    m_mipmaps = hasOpenGLFeature(QOpenGLFunctions::Framebuffers);
    if (!m_mipmaps)
        qCWarning(lcImageWindow) << "The OpenGL context cannot build mipmaps;"
                                    " zoomed-out images are not smoothed.";
    const QSurfaceFormat format = context()->format();
    qCDebug(lcImageWindow) << "OpenGL" << format.majorVersion() << format.minorVersion()
                           << "profile" << format.profile() << "maximum texture size"
                           << m_maxTextureSize << "mipmaps" << m_mipmaps;
    if (format.profile() == QSurfaceFormat::CoreProfile)
        qCWarning(lcImageWindow) << "The OpenGL context has a core profile;"
                                    " images cannot be drawn with it.";

    // An image given before the window was first shown is uploaded now, for
    // the frame being drawn.
    const QImage waiting = m_waitingLevel;
    PreparedImageLevel prepared;
    if (!waiting.isNull()) {
        prepared.level = levelFor(m_image.size(), m_textureBudget);
        prepared.reduced = waiting;
        prepared.imageSize = m_image.size();
        prepared.imageKey = m_image.cacheKey();
    }
    install(m_image, m_shownSize, m_preview, prepared, false);
}

void QOpenGLImageWindow::resizeGL(int w, int h)
{
    // A resize can arrive while another window's context is current.
    makeCurrent();
    const qreal ratio = devicePixelRatio();
    glViewport(0, 0, int(w * ratio), int(h * ratio));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, 0, h, 0, 2);
    updateFit(m_shownSize.width(), m_shownSize.height());
    if (isVisible())
        update();
}

void QOpenGLImageWindow::paintGL()
{
    makeCurrent();
    glClearColor(m_clearColor[0], m_clearColor[1], m_clearColor[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glScalef(m_glZoom, m_glZoom, 1.0f);
    glTranslatef(m_glTranslationX, m_glTranslationY, 0.0f);

    ++m_frameNumber;
    if (m_imageUndrawn) {
        m_imageUndrawn = false;
        m_imageDrawn = true;
    }
    drawTiles();
    glFlush();
}

void QOpenGLImageWindow::createTextures(QVector<GLuint> &textures, int count)
{
    const int existing = textures.size();
    if (count > existing) {
        textures.resize(count);
        glGenTextures(count - existing, textures.data() + existing);
    }
}

void QOpenGLImageWindow::deleteTextures()
{
    dropStaged();
    deletePieces();
    if (!m_spareTextures.isEmpty()) {
        makeCurrent();
        glDeleteTextures(m_spareTextures.size(), m_spareTextures.constData());
        m_spareTextures.clear();
    }
    if (m_textureIds.isEmpty())
        return;
    makeCurrent();
    glDeleteTextures(m_textureIds.size(), m_textureIds.constData());
    m_textureIds.clear();
}

void QOpenGLImageWindow::deletePieces()
{
    m_pendingPieces = 0;
    m_pieceUploadFailed = false;
    if (m_pieces.isEmpty())
        return;
    makeCurrent();
    for (const Piece &piece : qAsConst(m_pieces))
        glDeleteTextures(1, &piece.texture);
    m_pieces.clear();
    m_pieceBytes = 0;
}

int QOpenGLImageWindow::pieceSizeLimit() const
{
    int limit = m_maxTextureSize;
    if (m_tileSizeLimit > 0 && (limit <= 0 || m_tileSizeLimit < limit))
        limit = m_tileSizeLimit;
    return limit;
}

int QOpenGLImageWindow::pieceSize() const
{
    const int limit = pieceSizeLimit();
    return limit > 0 ? qMin(PieceSide, limit) : PieceSide;
}

void QOpenGLImageWindow::uploadImage(const QImage &prepared)
{
    // A preview is held whole, at its own size.
    const int level = m_preview ? 0 : levelFor(m_image.size(), m_textureBudget);
    m_reducedLevel = level;
    setLevelScale();
    QElapsedTimer timer;
    timer.start();
    if (level == 0) {
        uploadTiles(m_image);
    } else {
        // The reduced level exists only until its textures hold it; made
        // here unless it was prepared.
        const QImage reduced = !prepared.isNull()
            ? prepared
            : ImageReduction::reduced(
                  m_image, level,
                  QRect(QPoint(0, 0), ImageReduction::levelSize(m_image.size(), level)),
                  QThread::idealThreadCount());
        qCDebug(lcImageWindow) << "image" << m_image.width() << "x" << m_image.height()
                               << "held at level" << level << "reduced in" << timer.elapsed()
                               << "ms";
        uploadTiles(reduced);
    }
    qCDebug(lcImageWindow) << "image shown after" << timer.elapsed() << "ms";
    m_reducedBytes = 0;
    for (const QRect &rect : qAsConst(m_tiles))
        m_reducedBytes += m_mipmaps ? ImageReduction::mipmappedBytes(rect.width(), rect.height())
                                    : 4 * qint64(rect.width()) * rect.height();
}

QOpenGLImageWindow::Upload QOpenGLImageWindow::uploadTexture(const QImage &source, const QRect &rect, GLint minFilter,
                                       int index)
{
    // The piece is read straight out of the image, without a copy.
    if (!specifyTexture(rect.size(), minFilter, index, source.constScanLine(rect.y()) + 4 * rect.x(),
                        source.bytesPerLine() / 4))
        return UploadFailed;
    return finishTexture(minFilter, index);
}

bool QOpenGLImageWindow::specifyTexture(const QSize &size, GLint minFilter, int index,
                                        const uchar *pixels, int rowLength)
{
    // The filters go first: a driver that sees a mipmap filter before the
    // upload can make room for every level at once instead of moving the
    // texture when the levels are built.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels ? rowLength : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        qCWarning(lcImageWindow) << "uploading piece" << index << "failed with GL error"
                                 << Qt::hex << error;
        emit glError(error);
        return false;
    }
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    return true;
}

void QOpenGLImageWindow::uploadRows(const QImage &source, const QRect &rect, int top)
{
    glPixelStorei(GL_UNPACK_ROW_LENGTH, source.bytesPerLine() / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, rect.width(), rect.height(), GL_BGRA,
                    GL_UNSIGNED_BYTE, source.constScanLine(rect.y()) + 4 * rect.x());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

QOpenGLImageWindow::Upload QOpenGLImageWindow::finishTexture(GLint minFilter, int index)
{
    if (minFilter != GL_LINEAR) {
        glGenerateMipmap(GL_TEXTURE_2D);
        const GLenum error = glGetError();
        if (error != GL_NO_ERROR) {
            qCWarning(lcImageWindow) << "building the mipmaps of piece" << index
                                     << "failed with GL error" << Qt::hex << error;
            // The piece itself is there and is drawn from its full-size
            // level; memory has run out, so no further piece is tried.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            emit glError(error);
            return UploadedWithoutMipmaps;
        }
    }
    return Uploaded;
}

void QOpenGLImageWindow::uploadTiles(const QImage &source)
{
    m_tiles.clear();
    const QVector<QRect> rects =
        ImageFit::pieceRects(source.width(), source.height(), pieceSizeLimit());
    if (rects.isEmpty())
        return;
    qCDebug(lcImageWindow) << "image" << source.width() << "x" << source.height() << "in"
                           << rects.size() << "pieces of" << rects.first().width() << "x"
                           << rects.first().height();

    for (const QRect &rect : rects)
        qCDebug(lcImageWindow) << "piece" << rect.x() << rect.y() << rect.width()
                               << rect.height();
    m_tiles = rects;
    // Another view's context may be current.
    makeCurrent();
    createTextures(m_textureIds, m_tiles.size());

    // Errors left over from earlier calls must not be taken for upload errors.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }

    // Zoomed out, one window pixel covers many image pixels, and sampling
    // the full-size texture would pick a few of them and shimmer (moire).
    // So each piece gets its mipmaps, pre-filtered halvings between which
    // minification blends; magnification keeps sampling the full-size level
    // and stays sharp. The levels add a third to the texture memory.
    const GLint minFilter = m_mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;

    for (int i = 0; i < m_tiles.size(); ++i) {
        glBindTexture(GL_TEXTURE_2D, m_textureIds.at(i));
        const Upload upload = uploadTexture(source, m_tiles.at(i), minFilter, i);
        if (upload != Uploaded) {
            // Only the pieces uploaded so far are drawn (a piece without its
            // mipmaps too); the textures of the others may still hold an
            // earlier image.
            m_tiles.resize(upload == UploadedWithoutMipmaps ? i + 1 : i);
            break;
        }
    }
}

QRectF QOpenGLImageWindow::levelImageRect(const QRect &levelRect, int level) const
{
    const qreal scale = qreal(qint64(1) << level);
    return levelImageRect(levelRect, scale, scale);
}

QRectF QOpenGLImageWindow::levelImageRect(const QRect &levelRect, qreal scaleX, qreal scaleY) const
{
    // Level pixel x covers image columns [x * scale, (x + 1) * scale), the
    // last one cut short by the image's edge.
    const QRectF rect(levelRect.x() * scaleX, levelRect.y() * scaleY, levelRect.width() * scaleX,
                      levelRect.height() * scaleY);
    return rect & QRectF(0, 0, m_shownSize.width(), m_shownSize.height());
}

void QOpenGLImageWindow::drawQuad(GLuint texture, const QRectF &imageRect,
                                  const QRectF &textureRect)
{
    const float s = m_fit.scale;
    const float left = float(m_fit.left);
    const float top = float(m_fit.top);
    const float x1 = left + s * float(imageRect.left());
    const float x2 = left + s * float(imageRect.right());
    const float y1 = top - s * float(imageRect.top());
    const float y2 = top - s * float(imageRect.bottom());
    const float u1 = float(textureRect.left());
    const float u2 = float(textureRect.right());
    const float v1 = float(textureRect.top());
    const float v2 = float(textureRect.bottom());

    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, m_glOpacity);
    // Texture row 0 is the piece's top row, so the image stands upright.
    glBegin(GL_QUADS);
    glTexCoord2f(u1, v1);
    glVertex2f(x1, y1);
    glTexCoord2f(u2, v1);
    glVertex2f(x2, y1);
    glTexCoord2f(u2, v2);
    glVertex2f(x2, y2);
    glTexCoord2f(u1, v2);
    glVertex2f(x1, y2);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

void QOpenGLImageWindow::drawReducedLevel(const QRectF &imageRect)
{
    const qreal sx = m_levelScaleX;
    const qreal sy = m_levelScaleY;
    const int count = qMin(m_tiles.size(), m_textureIds.size());
    for (int i = 0; i < count; ++i) {
        const QRect &rect = m_tiles.at(i);
        const QRectF part = levelImageRect(rect, sx, sy) & imageRect;
        if (part.isEmpty())
            continue;
        // Where the part lies within the piece, in texture coordinates.
        const QRectF texture((part.left() / sx - rect.x()) / rect.width(),
                             (part.top() / sy - rect.y()) / rect.height(),
                             part.width() / sx / rect.width(),
                             part.height() / sy / rect.height());
        drawQuad(m_textureIds.at(i), part, texture);
    }
}

void QOpenGLImageWindow::drawTiles()
{
    if (m_image.isNull())
        return;
    const int level = m_preview ? m_reducedLevel : pieceLevel();
    if (level < m_reducedLevel && !m_pieceUploadFailed) {
        drawPieces(level);
        return;
    }
    m_pendingPieces = 0;
    drawReducedLevel(QRectF(0, 0, m_shownSize.width(), m_shownSize.height()));
}

QRectF QOpenGLImageWindow::visibleImageRect() const
{
    // A window point (wx, wy) shows fitted point (wx / zoom - tx, wy / zoom
    // - ty), and fitted point (fx, fy) shows image point ((fx - left) / s,
    // (top - fy) / s).
    const qreal s = m_fit.scale;
    const qreal zoom = m_glZoom;
    if (!(s > 0) || !(zoom > 0))
        return QRectF();
    const qreal x1 = (0 / zoom - m_glTranslationX - m_fit.left) / s;
    const qreal x2 = (width() / zoom - m_glTranslationX - m_fit.left) / s;
    const qreal y1 = (m_fit.top - (height() / zoom - m_glTranslationY)) / s;
    const qreal y2 = (m_fit.top - (0 / zoom - m_glTranslationY)) / s;
    // A pixel more on every side, for rounding.
    const QRectF visible = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(-1, -1, 1, 1);
    return visible & QRectF(0, 0, m_shownSize.width(), m_shownSize.height());
}

int QOpenGLImageWindow::pieceLevel() const
{
    // Device pixels per image pixel; level L serves ratios from 2^-L down
    // to 2^-(L + 1), between its full size and its first mipmap.
    const double ratio = double(m_fit.scale) * double(m_glZoom) * devicePixelRatio();
    if (!(ratio > 0))
        return m_reducedLevel;
    const double level = std::floor(std::log2(1.0 / ratio) + 1e-6);
    return int(qBound(0.0, level, double(m_reducedLevel)));
}

const QOpenGLImageWindow::Piece *QOpenGLImageWindow::piece(int level, int column, int row)
{
    const auto found = m_pieces.find(pieceKey(level, column, row));
    if (found == m_pieces.end())
        return nullptr;
    found->lastFrame = m_frameNumber;
    return &*found;
}

void QOpenGLImageWindow::drawPieces(int level)
{
    const QRectF visible = visibleImageRect();
    m_pendingPieces = 0;
    if (visible.isEmpty())
        return;
    const int side = pieceSize();
    const qreal cell = qreal(side) * qreal(qint64(1) << level); // image pixels per piece
    const QSize levelSize = ImageReduction::levelSize(m_image.size(), level);
    const int columns = (levelSize.width() + side - 1) / side;
    const int rows = (levelSize.height() + side - 1) / side;
    const int c0 = qBound(0, int(std::floor(visible.left() / cell)), columns - 1);
    const int c1 = qBound(0, int(std::floor(visible.right() / cell)), columns - 1);
    const int r0 = qBound(0, int(std::floor(visible.top() / cell)), rows - 1);
    const int r1 = qBound(0, int(std::floor(visible.bottom() / cell)), rows - 1);

    // The missing pieces, nearest the centre of the view first.
    struct Wanted
    {
        int column;
        int row;
        qreal distance;
    };
    QVector<Wanted> wanted;
    const QPointF centre = visible.center();
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (piece(level, c, r))
                continue;
            const QPointF middle((c + 0.5) * cell, (r + 0.5) * cell);
            const QPointF offset = middle - centre;
            wanted.append({c, r, offset.x() * offset.x() + offset.y() * offset.y()});
        }
    }
    std::sort(wanted.begin(), wanted.end(),
              [](const Wanted &a, const Wanted &b) { return a.distance < b.distance; });

    QElapsedTimer timer;
    timer.start();
    const GLint minFilter = m_mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    for (int i = 0; i < wanted.size(); ++i) {
        if ((i > 0 && timer.elapsed() >= m_pieceTimePerFrame) || m_pieceUploadFailed) {
            m_pendingPieces = wanted.size() - i;
            break;
        }
        const Wanted &w = wanted.at(i);
        Piece made;
        made.level = level;
        made.rect = QRect(w.column * side, w.row * side, side, side)
                    & QRect(QPoint(0, 0), levelSize);
        made.lastFrame = m_frameNumber;
        glGenTextures(1, &made.texture);
        glBindTexture(GL_TEXTURE_2D, made.texture);
        for (int e = 0; e < 16 && glGetError() != GL_NO_ERROR; ++e) {
        }
        bool uploaded;
        if (level == 0) {
            uploaded = uploadTexture(m_image, made.rect, minFilter, i) == Uploaded;
        } else {
            // A piece of a reduced level, made from its block of the image.
            const QImage part = ImageReduction::reduced(m_image, level, made.rect);
            uploaded = !part.isNull()
                       && uploadTexture(part, QRect(QPoint(0, 0), part.size()), minFilter, i)
                              == Uploaded;
        }
        if (!uploaded) {
            // Out of memory: what is missing comes from the reduced level.
            glDeleteTextures(1, &made.texture);
            m_pieceUploadFailed = true;
            m_pendingPieces = 0;
            break;
        }
        made.bytes = m_mipmaps ? ImageReduction::mipmappedBytes(made.rect.width(), made.rect.height())
                               : 4 * qint64(made.rect.width()) * made.rect.height();
        m_pieceBytes += made.bytes;
        m_pieces.insert(pieceKey(level, w.column, w.row), made);
    }

    // Each piece of the view from its texture, or from the reduced level
    // until it comes.
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const QRect levelRect = QRect(c * side, r * side, side, side)
                                    & QRect(QPoint(0, 0), levelSize);
            const QRectF imageRect = levelImageRect(levelRect, level);
            if (const Piece *p = piece(level, c, r)) {
                const qreal scale = qreal(qint64(1) << level);
                const QRectF texture(0, 0, imageRect.width() / scale / levelRect.width(),
                                     imageRect.height() / scale / levelRect.height());
                drawQuad(p->texture, imageRect, texture);
            } else {
                drawReducedLevel(imageRect);
            }
        }
    }
    evictPieces();
    if (m_pendingPieces > 0)
        QTimer::singleShot(0, this, [this] { update(); });
}

void QOpenGLImageWindow::evictPieces()
{
    // The pieces this frame drew stay whatever they take.
    const qint64 room = m_textureBudget > 0 ? qMax<qint64>(0, m_textureBudget - m_reducedBytes)
                                            : 0;
    while (m_pieceBytes > room) {
        auto oldest = m_pieces.end();
        for (auto it = m_pieces.begin(); it != m_pieces.end(); ++it) {
            if (it->lastFrame < m_frameNumber
                && (oldest == m_pieces.end() || it->lastFrame < oldest->lastFrame))
                oldest = it;
        }
        if (oldest == m_pieces.end())
            return;
        glDeleteTextures(1, &oldest->texture);
        m_pieceBytes -= oldest->bytes;
        m_pieces.erase(oldest);
    }
}

void QOpenGLImageWindow::updateFit(int imageWidth, int imageHeight)
{
    if (imageWidth > 0 && imageHeight > 0) {
        m_fit = ImageFit::fitImage(width(), height(), imageWidth, imageHeight);
        m_maxZoom = ImageFit::maxZoomForScale(m_fit.scale);
    }
    emit viewPortChanged(viewPort());
}

QViewerViewPort QOpenGLImageWindow::viewPort() const
{
    return QViewerViewPort{m_glTranslationX, m_glTranslationY, m_glZoom};
}

void QOpenGLImageWindow::applyViewPort(const QViewerViewPort &viewPort)
{
    m_glTranslationX = viewPort.translationX;
    m_glTranslationY = viewPort.translationY;
    m_glZoom = viewPort.zoom;
}
