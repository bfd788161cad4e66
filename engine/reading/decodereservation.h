#pragma once

#include <QtGlobal>

#include <atomic>

// A share of the memory that pictures decoded at the same time on several
// threads may take together. A reservation waits until its bytes fit beside
// those already held, so a few huge pictures are decoded one or two at a
// time while small ones still run side by side; one that asks for more than
// the whole capacity waits until it can run alone. The capacity is the
// decoding budget of one picture (at most MaxPixels pixels of 4 bytes),
// taken at first use.
class DecodeReservation
{
public:
    // Waits until `bytes` can be held (or `abort` is set: then nothing is
    // held). Released when the reservation ends.
    explicit DecodeReservation(qint64 bytes, const std::atomic_bool *abort = nullptr);
    ~DecodeReservation();
    DecodeReservation(const DecodeReservation &) = delete;
    DecodeReservation &operator=(const DecodeReservation &) = delete;

    bool isHeld() const { return held > 0; }

    // Bytes all reservations may hold together.
    static qint64 capacity();
    // Sets the capacity (at least 1 byte); for tests and benchmarks.
    static void setCapacity(qint64 bytes);
    // The most bytes held together since the last reset, and the reset.
    static qint64 peakHeld();
    static void resetPeak();

private:
    qint64 held = 0;
};
