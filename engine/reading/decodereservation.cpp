/*
 * Keeps one process-wide pool of decoding bytes behind a mutex. Each reservation blocks until its
 * share fits under the capacity, then adds it to the held total. Its destructor subtracts that
 * share and wakes every waiter. The capacity is computed on first use unless setCapacity has
 * already set it. The peak records the highest held total since the last reset.
 */
#include "decodereservation.h"

#include "imageguard.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

namespace {

// Never less than this, so ordinary pictures always decode side by side.
constexpr qint64 MinimumCapacity = 256ll * 1024 * 1024;

struct Pool
{
    QMutex mutex;
    QWaitCondition released;
    qint64 capacity = -1;
    qint64 held = 0;
    qint64 peak = 0;

    // Under the mutex.
    qint64 currentCapacity()
    {
        if (capacity < 0)
            capacity = qMax(qMin(ImageGuard::decodeBudgetBytes(), ImageGuard::MaxPixels * 4),
                            MinimumCapacity);
        return capacity;
    }
};

Pool &pool()
{
    static Pool instance;
    return instance;
}

} // namespace

DecodeReservation::DecodeReservation(qint64 bytes, const std::atomic_bool *abort)
{
    Pool &p = pool();
    QMutexLocker lock(&p.mutex);
    // Requests are clamped to between 1 byte and the capacity, so one larger than the whole pool
    // can still run. With a 256 MiB capacity, a 1 GiB request waits until nothing else is held,
    // then holds 256 MiB.
    const qint64 wanted = qBound<qint64>(1, bytes, p.currentCapacity());
    while (p.held + wanted > p.currentCapacity()) {
        if (abort && abort->load())
            return;
        // Woken by every release; the timeout lets an abort end the wait.
        p.released.wait(&p.mutex, 100);
    }
    held = wanted;
    p.held += held;
    p.peak = qMax(p.peak, p.held);
}

DecodeReservation::~DecodeReservation()
{
    if (held <= 0)
        return;
    Pool &p = pool();
    QMutexLocker lock(&p.mutex);
    p.held -= held;
    p.released.wakeAll();
}

qint64 DecodeReservation::capacity()
{
    Pool &p = pool();
    QMutexLocker lock(&p.mutex);
    return p.currentCapacity();
}

void DecodeReservation::setCapacity(qint64 bytes)
{
    Pool &p = pool();
    QMutexLocker lock(&p.mutex);
    p.capacity = qMax<qint64>(bytes, 1);
    p.released.wakeAll();
}

qint64 DecodeReservation::peakHeld()
{
    Pool &p = pool();
    QMutexLocker lock(&p.mutex);
    return p.peak;
}

void DecodeReservation::resetPeak()
{
    Pool &p = pool();
    QMutexLocker lock(&p.mutex);
    p.peak = p.held;
}
