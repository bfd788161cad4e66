#pragma once

#include <QtGlobal>

#include <vector>

// A deflate encoder that codes each byte as a literal, or a run of one
// byte as a repeat of the byte before (distance 1, as zlib's Z_RLE does),
// with Huffman codes made for each block, and looks for no other repeats:
// after the PNG filters a photograph's bytes seldom repeat farther back, so
// this keeps nearly all of what zlib's fast levels achieve, at several
// times their speed.
//
// Kept rather than replaced by a library: on the filtered rows of real
// mosaics it measured 1.8 to 4.4 times faster than zlib's run-length mode
// (Z_RLE) at the same output size, and 1.5 to 1.8 times faster than
// libdeflate's fastest level (1) with 14 % smaller output. Rerun with
// bench/deflate (see its README): benchdeflate MOSAIC.png, on a PNG mosaic
// tesselon-cli wrote.
//
// It writes raw deflate blocks, never a final one, so that the output of
// several encoders can be joined into one stream; finish() ends the piece
// on a byte boundary with an empty stored block (as zlib's sync flush
// does), marked final for the stream's last piece.
class HuffmanDeflater
{
public:
    // At most this many input bytes go into one block: a stored block holds
    // no more, and a block's own code keeps up with changes in the picture.
    static constexpr int BlockBytes = 65535;

    // Bytes that encoding `length` bytes and finishing can take at most.
    static size_t bound(size_t length);

    // Encodes `length` bytes from `in` to `out`, which must have room for
    // bound(length) bytes; returns the number of bytes written.
    static size_t encode(const uchar *in, size_t length, bool last, uchar *out);
};
