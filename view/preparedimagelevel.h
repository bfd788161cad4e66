#pragma once

#include <QImage>
#include <QSize>

// The reduced level an image view holds of an image too large for its
// texture budget, made ahead of time on any thread by
// QOpenGLImageWindow::prepareLevel, so that the view need not make it on
// the GUI thread. A view takes it only for the very image it was made from
// (shared, unmodified) and for its own budget; otherwise it makes its own.
struct PreparedImageLevel
{
    // The level (0: the image is held at full size and nothing needs
    // preparing; -1: nothing was prepared).
    int level = -1;
    // Level `level` of the image, ARGB32 (null for level 0).
    QImage reduced;
    // What it was made for: the image's size and cache key, and the budget.
    QSize imageSize;
    qint64 imageKey = 0;
    qint64 textureBudget = 0;

    bool isValid() const { return level >= 0; }
};
