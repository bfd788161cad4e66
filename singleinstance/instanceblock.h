#pragma once

#include <QtGlobal>

#include <cstddef>

// The record that all instances of one key share in a named shared-memory
// block. Native byte order; only processes on the same machine read it.
// Every field is read and written while holding the block's lock.
struct InstanceBlock
{
    quint8 hasPrimary;          // 1 while a primary instance runs
    quint8 padding1[3];         // zero, covered by the checksum
    quint32 secondaryCount;     // secondaries admitted since the last reset
    qint64 primaryProcessId;    // -1 when there is no primary
    char primaryUserName[128];  // UTF-8, NUL-terminated
    quint16 blockCrc;           // qChecksum of the bytes before it
    quint8 padding2[6];         // not covered by the checksum
};

// Bytes covered by blockCrc: everything before it.
constexpr int InstanceBlockChecksummedSize = 144;

static_assert(sizeof(InstanceBlock) == 152, "InstanceBlock must be 152 bytes");
static_assert(offsetof(InstanceBlock, secondaryCount) == 4, "InstanceBlock layout");
static_assert(offsetof(InstanceBlock, primaryProcessId) == 8, "InstanceBlock layout");
static_assert(offsetof(InstanceBlock, primaryUserName) == 16, "InstanceBlock layout");
static_assert(offsetof(InstanceBlock, blockCrc) == InstanceBlockChecksummedSize, "InstanceBlock layout");
