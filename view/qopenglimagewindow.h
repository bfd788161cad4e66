#pragma once

#include "imagefit.h"
#include "qviewerviewport.h"

#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QPoint>
#include <QRect>
#include <QVector>

// A native OpenGL window that shows one image fitted into it, with wheel
// zoom about the pointer, left-button panning, middle-button drag zoom and a
// double-click reset. The image is drawn with the fixed-function pipeline as
// textured quads, one per piece of the image, so no texture has to hold more
// than the driver allows.
class QOpenGLImageWindow : public QOpenGLWindow, protected QOpenGLFunctions
{
    Q_OBJECT
    Q_PROPERTY(float glZoom READ glZoom WRITE setGlZoom)
    Q_PROPERTY(float glTranslationX READ glTranslationX WRITE setGlTranslationX)
    Q_PROPERTY(float glTranslationY READ glTranslationY WRITE setGlTranslationY)
    Q_PROPERTY(float glOpacity READ glOpacity WRITE setGlOpacity)

public:
    QOpenGLImageWindow();
    ~QOpenGLImageWindow() override;

    // Shows image, converted to 32-bit ARGB; a null image clears the view.
    void setImage(const QImage &image);
    const QImage &image() const;

    float maxZoom() const;

    // Zooms to min(zoom, maxZoom()) keeping the centre of the fitted image in
    // place. Emits no viewPortChanged.
    void zoomAroundCenter(float zoom);
    // Back to the fit: no translation, zoom 1. Emits viewPortChanged.
    void resetViewPort();

    // The image pixel shown at the window position pos (logical pixels, y
    // downwards); outside the image's rectangle where no image pixel is.
    QPointF imagePointAt(const QPointF &pos) const;

    float glZoom() const;
    void setGlZoom(float zoom);
    float glTranslationX() const;
    void setGlTranslationX(float x);
    float glTranslationY() const;
    void setGlTranslationY(float y);
    float glOpacity() const;
    void setGlOpacity(float opacity);

    // Keeps every texture piece at most pixels wide and high even where the
    // driver would accept larger ones (0: the driver's limit only). Applies
    // from the next setImage.
    void setTileSizeLimit(int pixels);
    int tileSizeLimit() const;

signals:
    void viewPortChanged(QViewerViewPort viewPort);
    // The pointer moves over the window with no button held, at pos
    // (window coordinates, y downwards); pointerLeft when it leaves.
    void pointerMoved(QPoint pos);
    void pointerLeft();
    // The right button was pressed (released, on Windows) at pos.
    void contextMenuRequested(QPoint pos);
    // Uploading a piece of the image failed with this GL error code.
    void glError(GLenum error);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void createTextures(int count);
    void deleteTextures();
    void uploadTiles();
    void drawTiles();
    void updateFit(int imageWidth, int imageHeight);
    int pieceSizeLimit() const;
    QViewerViewPort viewPort() const;
    void applyViewPort(const QViewerViewPort &viewPort);

    GLint m_magFilter = GL_LINEAR;
    QImage m_image;
    // The pieces of the image drawn, in image pixels, row-major, top row
    // first; all of them unless an upload failed.
    QVector<QRect> m_tiles;
    // Texture names of this window's context, piece i in texture i. Created
    // once and reused for later images (more are added when an image needs
    // more pieces); deleted only for a null image or with the window.
    QVector<GLuint> m_textureIds;
    ImageFit::Fit m_fit;
    float m_glTranslationX = 0.0f;
    float m_glTranslationY = 0.0f;
    float m_glZoom = 1.0f;
    float m_maxZoom = 1.0f;
    float m_glOpacity = 1.0f;
    float m_clearColor[3] = {0.133f, 0.133f, 0.133f};
    bool m_glInitialized = false;
    bool m_panning = false;
    bool m_zoomDragging = false;
    QPoint m_lastMousePos;
    GLint m_maxTextureSize = 0;
    // The context builds mipmaps, so zoomed-out images are pre-filtered.
    bool m_mipmaps = false;
    int m_tileSizeLimit = 0;
};
