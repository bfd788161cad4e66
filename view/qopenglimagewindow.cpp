#include "qopenglimagewindow.h"

#include <QLoggingCategory>
#include <QMetaType>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWheelEvent>

// Debug lines (the context, how each image is cut into pieces) are for
// developers: off unless asked for, for example with
// QT_LOGGING_RULES="tesselon.view.imagewindow.debug=true".
Q_LOGGING_CATEGORY(lcImageWindow, "tesselon.view.imagewindow", QtInfoMsg)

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
}

QOpenGLImageWindow::~QOpenGLImageWindow()
{
    deleteTextures();
}

void QOpenGLImageWindow::setImage(const QImage &image)
{
    if (image.isNull()) {
        m_image = QImage();
        deleteTextures();
    } else {
        m_image = image.convertToFormat(QImage::Format_ARGB32);
    }
    m_tiles.clear();

    // Before the first expose there is no context; initializeGL uploads the
    // stored image then.
    if (!m_glInitialized)
        return;

    if (!m_image.isNull()) {
        uploadTiles();
        updateFit(m_image.width(), m_image.height());
    }
    if (isVisible())
        update();
}

const QImage &QOpenGLImageWindow::image() const
{
    return m_image;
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
        : ImageFit::fitImage(width(), height(), m_image.width(), m_image.height());
    return ImageFit::imagePoint(viewPort(), fit, pos, height());
}

bool QOpenGLImageWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        emit pointerLeft();
    return QOpenGLWindow::event(event);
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

    // An image given before the window was first shown is uploaded now.
    setImage(m_image);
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
    updateFit(m_image.width(), m_image.height());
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

    drawTiles();
    glFlush();
}

void QOpenGLImageWindow::createTextures(int count)
{
    const int existing = m_textureIds.size();
    if (count > existing) {
        m_textureIds.resize(count);
        glGenTextures(count - existing, m_textureIds.data() + existing);
    }
}

void QOpenGLImageWindow::deleteTextures()
{
    if (m_textureIds.isEmpty())
        return;
    makeCurrent();
    glDeleteTextures(m_textureIds.size(), m_textureIds.constData());
    m_textureIds.clear();
}

int QOpenGLImageWindow::pieceSizeLimit() const
{
    int limit = m_maxTextureSize;
    if (m_tileSizeLimit > 0 && (limit <= 0 || m_tileSizeLimit < limit))
        limit = m_tileSizeLimit;
    return limit;
}

void QOpenGLImageWindow::uploadTiles()
{
    m_tiles.clear();
    const QVector<QRect> rects =
        ImageFit::pieceRects(m_image.width(), m_image.height(), pieceSizeLimit());
    if (rects.isEmpty())
        return;
    qCDebug(lcImageWindow) << "image" << m_image.width() << "x" << m_image.height()
                           << "in" << rects.size() << "pieces of" << rects.first().width()
                           << "x" << rects.first().height();

    for (const QRect &rect : rects)
        qCDebug(lcImageWindow) << "piece" << rect.x() << rect.y() << rect.width()
                               << rect.height();
    m_tiles = rects;
    // Another view's context may be current.
    makeCurrent();
    createTextures(m_tiles.size());

    // Errors left over from earlier calls must not be taken for upload errors.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }

    // Zoomed out, one window pixel covers many image pixels, and sampling
    // the full-size texture would pick a few of them and shimmer (moire).
    // So each piece gets its mipmaps, pre-filtered halvings between which
    // minification blends; magnification keeps sampling the full-size level
    // and stays sharp. The levels add a third to the texture memory.
    const GLint minFilter = m_mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;

    // Each piece is read straight out of the image, without a copy.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, m_image.bytesPerLine() / 4);
    for (int i = 0; i < m_tiles.size(); ++i) {
        const QRect &rect = m_tiles.at(i);
        glBindTexture(GL_TEXTURE_2D, m_textureIds.at(i));
        // The filters go first: a driver that sees a mipmap filter before the
        // upload can make room for every level at once instead of moving the
        // texture when the levels are built.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rect.width(), rect.height(), 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, m_image.constScanLine(rect.y()) + 4 * rect.x());

        GLenum error = glGetError();
        if (error != GL_NO_ERROR) {
            qCWarning(lcImageWindow) << "uploading piece" << i << "failed with GL error"
                                     << Qt::hex << error;
            // Only the pieces uploaded so far are drawn; the textures of the
            // others may still hold an earlier image.
            m_tiles.resize(i);
            emit glError(error);
            break;
        }
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);

        if (m_mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
            error = glGetError();
            if (error != GL_NO_ERROR) {
                qCWarning(lcImageWindow) << "building the mipmaps of piece" << i
                                         << "failed with GL error" << Qt::hex << error;
                // The piece itself is there and is drawn from its full-size
                // level; memory has run out, so no further piece is tried.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                m_tiles.resize(i + 1);
                emit glError(error);
                break;
            }
        }
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void QOpenGLImageWindow::drawTiles()
{
    const float s = m_fit.scale;
    const float left = float(m_fit.left);
    const float top = float(m_fit.top);
    const int count = qMin(m_tiles.size(), m_textureIds.size());
    for (int i = 0; i < count; ++i) {
        const QRect &rect = m_tiles.at(i);
        const float x1 = left + s * float(rect.left());
        const float x2 = left + s * float(rect.right() + 1);
        const float y1 = top - s * float(rect.top());
        const float y2 = top - s * float(rect.bottom() + 1);

        glBindTexture(GL_TEXTURE_2D, m_textureIds.at(i));
        glEnable(GL_TEXTURE_2D);
        glColor4f(1.0f, 1.0f, 1.0f, m_glOpacity);
        // Texture row 0 is the piece's top row, so the image stands upright.
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex2f(x1, y1);
        glTexCoord2f(1.0f, 0.0f);
        glVertex2f(x2, y1);
        glTexCoord2f(1.0f, 1.0f);
        glVertex2f(x2, y2);
        glTexCoord2f(0.0f, 1.0f);
        glVertex2f(x1, y2);
        glEnd();
        glDisable(GL_TEXTURE_2D);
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
