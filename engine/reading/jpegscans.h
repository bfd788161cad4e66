#pragma once

#include <QByteArray>
#include <QString>

// For a progressive JPEG: a stream with the same frame and the same DC scans
// (the scans that carry each 8 x 8 block's mean), where every other
// coefficient is set to zero by a short scan of our own. Decoded at 1/8 of
// its size, which needs nothing but the means, it gives exactly the picture
// the whole file gives, from a small part of the data. Empty for any other
// file (baseline JPEG, colour subsampled in both directions, other formats,
// damaged data).
QByteArray progressiveDcScans(const QByteArray &jpeg);

// Whether the file at `path` is a progressive Huffman-coded JPEG; reads its
// headers only.
bool isProgressiveJpeg(const QString &path);
