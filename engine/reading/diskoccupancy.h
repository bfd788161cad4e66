#pragma once

#include <QString>

// The disk space files and folders take: whole blocks, as `du` counts it,
// not their lengths. A cell file of 1,329 bytes takes a 4 KiB block on the
// usual file systems, so a store bounded by the sum of its lengths would
// take about three times its bound.
class DiskOccupancy
{
public:
    // The bytes `path` occupies (a file, a folder's own entries, or a link
    // itself: a link is never followed); 0 when it cannot be looked at.
    static qint64 of(const QString &path);

#ifdef Q_OS_UNIX
    // The same for an open file descriptor.
    static qint64 ofDescriptor(int descriptor);
#endif

    // Where the system states no blocks: `size` rounded up to whole
    // clusters of 4 KiB (the cluster of NTFS volumes up to 16 TB).
    static qint64 rounded(qint64 size);
};
