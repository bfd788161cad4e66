#pragma once

#include "imagefit.h"
#include "preparedimagelevel.h"
#include "qviewerviewport.h"

#include <QHash>
#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QVector>

// A native OpenGL window that shows one image fitted into it, with wheel
// zoom about the pointer, left-button panning, middle-button drag zoom and a
// double-click reset. The image is drawn with the fixed-function pipeline as
// textured quads, one per piece of the image, so no texture has to hold more
// than the driver allows.
//
// An image whose full-size textures would take more than the texture budget
// is held on the card only at a reduced level (a halving of it, repeated
// until the level fits in a third of the budget). Where the view shows the
// image larger than that level can, the window uploads square pieces of the
// image at the level the zoom needs (full size from 100 % on), as it draws,
// nearest the centre first, and draws the reduced level wherever a piece has
// yet to come. Pieces the view no longer shows are dropped, least recently
// drawn first, once they take more than the rest of the budget. An ARGB32
// image is kept as given (implicitly shared, never copied).
//
// A preview is a small image stretched over the rectangle of a larger one
// (its full size): the view fits, zooms and maps points as for an image of
// the full size, and holds only the preview's own pixels.
//
// setImage and setPreview upload at once and leave the view port as it is
// (the frame resets it). replaceImage and replacePreview, for images that
// follow each other quickly, keep what the view shows (the same zoom and
// position, or for another size the same relative zoom and centre) and
// upload in slices of about uploadTimePerSlice() each, from the event loop,
// while the image before stays on screen whole; the new one takes its place
// in one frame when all of it is on the card. A newer image given
// meanwhile replaces the one on its way.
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
    // The same, with the reduced level made ahead by prepareLevel; the view
    // makes its own when `prepared` is not for this image and budget.
    void setImage(const QImage &image, const PreparedImageLevel &prepared);
    // Shows preview stretched over an image of fullSize (a null preview or
    // an empty size clears the view).
    void setPreview(const QImage &preview, const QSize &fullSize);
    // Like setImage and setPreview, but keeping the view port (relative to
    // the fit where the size changes) and uploading in slices.
    void replaceImage(const QImage &image,
                      const PreparedImageLevel &prepared = PreparedImageLevel());
    void replacePreview(const QImage &preview, const QSize &fullSize);

    // The image shown (the preview while a preview is shown); an image on
    // its way through replaceImage or replacePreview counts once shown.
    const QImage &image() const;
    // The size of the image shown: the full size while a preview is shown.
    QSize shownSize() const;
    bool isPreview() const;
    // An image given to replaceImage or replacePreview is being uploaded.
    bool isUploading() const;

    // The reduced level a view with textureBudget holds of image (level 0
    // and no image when all of it fits). Safe on any thread; slow for large
    // images, so meant for the thread that made the image.
    static PreparedImageLevel prepareLevel(const QImage &image, qint64 textureBudget);
    // The level held of an image of `size` under textureBudget.
    static int levelFor(const QSize &size, qint64 textureBudget);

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
    // driver would accept larger ones (0: the driver's limit only; the
    // pieces uploaded while zoomed in are 512 pixels at most anyway).
    // Applies from the next setImage.
    void setTileSizeLimit(int pixels);
    int tileSizeLimit() const;

    // The texture memory one image may take, mipmap levels included, before
    // it is shown from a reduced level and pieces (0: no limit, every image
    // is held at full size). The pieces the view shows at one time are kept
    // even when they take more. Applies from the next setImage.
    void setTextureBudget(qint64 bytes);
    qint64 textureBudget() const;
    // The texture memory the image shown holds now, mipmap levels included.
    qint64 textureBytes() const;
    // The level the whole image is held at: 0 for full size, L for one
    // pixel per 2^L x 2^L block of image pixels.
    int reducedLevel() const;
    // The pieces the last frame needed and could not upload yet; frames
    // follow by themselves until none is left.
    int pendingPieces() const;
    // The time one frame may spend making and uploading pieces before it
    // leaves the rest to the frames after it (0: one piece a frame).
    void setPieceTimePerFrame(int milliseconds);
    // The time one slice of replaceImage's upload may take before it leaves
    // the rest to the next turn of the event loop (0: one piece a slice).
    void setUploadTimePerSlice(int milliseconds);
    int uploadTimePerSlice() const;

    static constexpr qint64 DefaultTextureBudget = qint64(192) << 20;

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
    // The first frame that shows the image or preview given last has been
    // swapped to the screen (once per image, after frameSwapped).
    void imageShown();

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
    // A piece of one level of the image in a texture of its own.
    struct Piece
    {
        GLuint texture = 0;
        int level = 0;
        QRect rect; // in pixels of its level
        qint64 bytes = 0;
        quint64 lastFrame = 0;
    };

    // An image or preview being uploaded by replaceImage or replacePreview
    // into textures of its own.
    struct Staged
    {
        QImage image;
        QSize shownSize;
        bool preview = false;
        int level = 0;
        // What the pieces are cut from: the image, the preview or the
        // prepared level; null when the level is made piece by piece.
        QImage source;
        QVector<QRect> tiles;
        QVector<GLuint> textures;
        int uploaded = 0;
        // Rows of piece `uploaded` already on the card.
        int rows = 0;
        qint64 bytes = 0;
    };

    void install(const QImage &image, const QSize &shownSize, bool preview,
                 const PreparedImageLevel &prepared, bool repaint);
    void stage(const QImage &image, const QSize &shownSize, bool preview,
               const PreparedImageLevel &prepared);
    void uploadStagedSlice();
    void commitStaged();
    void dropStaged();
    void imageChanged(bool repaint);
    void createTextures(QVector<GLuint> &textures, int count);
    void deleteTextures();
    void deletePieces();
    void uploadImage(const QImage &prepared);
    void uploadTiles(const QImage &source);
    void setLevelScale();
    QImage preparedSource(const QImage &image, int level, const PreparedImageLevel &prepared) const;
    enum Upload { UploadFailed, Uploaded, UploadedWithoutMipmaps };
    // Fills the bound texture with part rect of source, its mipmaps too when
    // minFilter asks for them; reports a failure with glError.
    Upload uploadTexture(const QImage &source, const QRect &rect, GLint minFilter, int index);
    // The parts of uploadTexture: the bound texture's parameters and level 0
    // (left undefined for null pixels), rows of it, and its mipmaps.
    bool specifyTexture(const QSize &size, GLint minFilter, int index, const uchar *pixels,
                        int rowLength);
    void uploadRows(const QImage &source, const QRect &rect, int top);
    Upload finishTexture(GLint minFilter, int index);
    void drawTiles();
    void drawPieces(int level);
    void drawQuad(GLuint texture, const QRectF &imageRect, const QRectF &textureRect);
    void drawReducedLevel(const QRectF &imageRect);
    QRectF levelImageRect(const QRect &levelRect, int level) const;
    QRectF levelImageRect(const QRect &levelRect, qreal scaleX, qreal scaleY) const;
    QRectF visibleImageRect() const;
    int pieceLevel() const;
    int pieceSize() const;
    const Piece *piece(int level, int column, int row);
    void evictPieces();
    void updateFit(int imageWidth, int imageHeight);
    int pieceSizeLimit() const;
    QViewerViewPort viewPort() const;
    void applyViewPort(const QViewerViewPort &viewPort);

    GLint m_magFilter = GL_LINEAR;
    QImage m_image;
    // The size m_image is drawn at: its own, or a preview's full size.
    QSize m_shownSize;
    bool m_preview = false;
    // Image pixels per pixel of what m_tiles are cut from (2^level, or the
    // preview's stretch).
    qreal m_levelScaleX = 1.0;
    qreal m_levelScaleY = 1.0;
    Staged m_staged;
    // Texture names of the image shown before, for the next replaceImage.
    QVector<GLuint> m_spareTextures;
    // A prepared level given before the first expose, for initializeGL.
    QImage m_waitingLevel;
    QTimer m_stagedTimer;
    int m_uploadTimePerSlice = 15;
    // A new image waits for its first frame, or that frame waits for its
    // swap.
    bool m_imageUndrawn = false;
    bool m_imageDrawn = false;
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

    qint64 m_textureBudget = DefaultTextureBudget;
    // The level m_tiles belong to (0: the image at full size) and their bytes.
    int m_reducedLevel = 0;
    qint64 m_reducedBytes = 0;
    // Pieces above the reduced level, by level, row and column.
    QHash<quint64, Piece> m_pieces;
    qint64 m_pieceBytes = 0;
    quint64 m_frameNumber = 0;
    int m_pendingPieces = 0;
    int m_pieceTimePerFrame = 20;
    // The driver refused a piece of this image; the rest is drawn from the
    // reduced level.
    bool m_pieceUploadFailed = false;
};
