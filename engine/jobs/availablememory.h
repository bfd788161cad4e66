#pragma once

#include <QtGlobal>

// Bytes of memory this process can still take without the system running
// out (available physical memory, narrowed by the process's own limits
// where the system has them), or -1 when the system does not tell.
qint64 availableMemory();
