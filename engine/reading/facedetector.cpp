#include "facedetector.h"

#include <dlib/image_processing/frontal_face_detector.h>

#include <algorithm>

namespace FaceDetector {

namespace {

// Detections the detector scores below this are mostly not faces (round
// patches and helmets score just above its own threshold of zero).
constexpr double MinimumConfidence = 0.25;

} // namespace

QSize lookedAtSize(const QSize &size)
{
    if (size.isEmpty())
        return size;
    const double factor = qMin(1.0, qMin(double(ShorterSide) / qMin(size.width(), size.height()),
                                         3.0 * ShorterSide / qMax(size.width(), size.height())));
    return QSize(qMax(1, int(size.width() * factor + 0.5)), qMax(1, int(size.height() * factor + 0.5)));
}

QVector<QRectF> find(const QImage &picture)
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

    dlib::array2d<unsigned char> pixels(grey.height(), grey.width());
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), &pixels[y][0]);

    // Making a detector takes a few milliseconds; each thread keeps one.
    thread_local dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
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
        const QRectF face = QRectF(r.left() / width, r.top() / height, (r.right() + 1 - r.left()) / width,
                                   (r.bottom() + 1 - r.top()) / height)
                                .intersected(QRectF(0, 0, 1, 1));
        if (!face.isEmpty())
            faces.append(face);
    }
    return faces;
}

} // namespace FaceDetector
