#include "facedetector.h"

#include <dlib/image_processing/frontal_face_detector.h>

#include <algorithm>

namespace FaceDetector {

namespace {

// Detections the detector scores below this are mostly not faces (round
// patches and helmets score just above its own threshold of zero).
constexpr double MinimumConfidence = 0.25;
// The detector's window: the smallest face it finds, in pixels.
constexpr int SmallestFace = 80;
constexpr int Margin = SmallestFace / 2;

} // namespace

QSize lookedAtSize(const QSize &size)
{
    if (size.isEmpty())
        return size;
    const double factor = qMin(1.0, qMin(double(ShorterSide) / qMin(size.width(), size.height()),
                                         3.0 * ShorterSide / qMax(size.width(), size.height())));
    return QSize(qMax(1, int(size.width() * factor + 0.5)), qMax(1, int(size.height() * factor + 0.5)));
}

QVector<QRectF> find(const QImage &picture, const QRectF &region)
{
    QVector<QRectF> faces;
    if (picture.isNull())
        return faces;
    QImage grey = picture;
    const QSize size = lookedAtSize(picture.size());
    if (size != picture.size())
        grey = grey.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    grey = grey.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        return faces;

    // The part looked at, with a margin of half the smallest face found
    // and no smaller than one such face.
    const QRect whole = grey.rect();
    QRect part = QRectF(region.x() * grey.width(), region.y() * grey.height(), region.width() * grey.width(),
                        region.height() * grey.height())
                     .toAlignedRect()
                     .adjusted(-Margin, -Margin, Margin, Margin);
    part = part.united(QRect(part.center() - QPoint(SmallestFace / 2, SmallestFace / 2),
                             QSize(SmallestFace, SmallestFace)))
               .intersected(whole);
    if (part.isEmpty())
        return faces;

    dlib::array2d<unsigned char> pixels(part.height(), part.width());
    for (int y = 0; y < part.height(); ++y)
        std::copy_n(grey.constScanLine(part.top() + y) + part.left(), part.width(), &pixels[y][0]);

    // Making a detector unpacks its trained model, which takes longer than
    // looking at a picture: it is unpacked once, and each thread (the
    // generation's threads are new each time) keeps a copy to look with.
    static const dlib::frontal_face_detector model = dlib::get_frontal_face_detector();
    thread_local dlib::frontal_face_detector detector = model;
    std::vector<dlib::rect_detection> detections;
    detector(pixels, detections, MinimumConfidence);
    std::sort(detections.begin(), detections.end(),
              [](const dlib::rect_detection &a, const dlib::rect_detection &b) {
                  return a.detection_confidence > b.detection_confidence;
              });
    const double width = grey.width();
    const double height = grey.height();
    for (const dlib::rect_detection &detection : detections) {
        const dlib::rectangle &r = detection.rect;
        // The detector's boxes may reach past the picture's edges.
        const QRectF face = QRectF((part.left() + r.left()) / width, (part.top() + r.top()) / height, (r.right() + 1 - r.left()) / width,
                                   (r.bottom() + 1 - r.top()) / height)
                                .intersected(QRectF(0, 0, 1, 1));
        if (!face.isEmpty())
            faces.append(face);
    }
    return faces;
}

} // namespace FaceDetector
