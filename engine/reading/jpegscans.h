#pragma once

#include <QByteArray>
#include <QString>

// How the decoder that gets a thinned progressive JPEG treats the
// coefficients the thinned stream leaves out.
enum class MissingCoefficients {
    // It guesses them from the neighbouring blocks (block smoothing, as Qt's
    // JPEG reader does): the thinned stream declares them zero with short
    // scans of its own, so Huffman-coded files only.
    Smoothed,
    // It takes them as zero (libjpeg with do_block_smoothing off).
    Zero,
};

// For a progressive JPEG: a stream with the same frame and only the scans a
// decoding at 1/8 of its size uses, which gives exactly the picture the whole
// file gives at 1/8, from a small part of the data. At 1/8 a block becomes
// one pixel made of its mean (the DC coefficient), but for a component
// sampled at half the resolution or less in both directions, which the
// decoder enlarges with a larger transform that takes AC coefficients too:
// with MissingCoefficients::Zero the AC scans of such components are kept,
// with Smoothed such files are refused. Segments that only describe the
// picture (application data but JFIF and Adobe, comments) are left out.
// Empty for any other file (baseline JPEG, other formats, damaged or
// incomplete data). The frame is read by libjpeg; the scans are split here.
QByteArray progressiveScansForEighth(const QByteArray &jpeg, MissingCoefficients missing);

// progressiveScansForEighth() for a decoder that smooths blocks.
QByteArray progressiveDcScans(const QByteArray &jpeg);

// Whether the file at `path` is a progressive Huffman-coded JPEG; libjpeg
// reads its headers only.
bool isProgressiveJpeg(const QString &path);
