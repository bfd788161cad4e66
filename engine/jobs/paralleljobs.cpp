#include "paralleljobs.h"

#include <QThread>

#include <memory>
#include <vector>

namespace {

// How many helper threads may still start; negative means no limit.
std::atomic_int helperStartsLeft(-1);

// Starts `thread`; false when the system refused to create it (too many
// threads or processes for the user, or no memory for its stack).
bool startHelper(QThread *thread)
{
    int left = helperStartsLeft.load();
    while (left >= 0) {
        if (left == 0)
            return false;
        if (helperStartsLeft.compare_exchange_weak(left, left - 1))
            break;
    }
    thread->start();
    // A thread that could not be created is neither running nor finished;
    // one that started is at least one of them.
    return thread->isRunning() || thread->isFinished();
}

} // namespace

void setParallelJobThreadStartLimit(int limit)
{
    helperStartsLeft.store(limit < 0 ? -1 : limit);
}

void runParallelJobs(int count, int threadCount, const std::function<void(int, int)> &job,
                     const std::function<void()> &afterCallerJob, const std::atomic_bool *cancel)
{
    if (count <= 0)
        return;
    std::atomic_int next(0);
    // Each worker takes the next job until none is left; the calling thread
    // (worker 0) reports after each of its own. The jobs are shared, not
    // dealt out, so the workers whose thread could not start leave theirs
    // to the others.
    const auto takeJobs = [&](int worker) {
        while (!(cancel && cancel->load(std::memory_order_relaxed))) {
            const int index = next.fetch_add(1);
            if (index >= count)
                return;
            job(index, worker);
            if (worker == 0 && afterCallerJob)
                afterCallerJob();
        }
    };

    // Plain threads rather than a thread pool: a pool whose thread cannot
    // be created keeps the job queued and waiting for it would never end.
    const int helpers = qBound(0, threadCount - 1, count - 1);
    std::vector<std::unique_ptr<QThread>> threads;
    int worker = 1;
    for (int i = 0; i < helpers; ++i) {
        const int id = worker;
        std::unique_ptr<QThread> thread(QThread::create([&takeJobs, id] { takeJobs(id); }));
        if (!startHelper(thread.get()))
            break; // the system allows no more threads now: work with those there are
        threads.push_back(std::move(thread));
        ++worker;
    }
    takeJobs(0);
    for (const std::unique_ptr<QThread> &thread : threads)
        thread->wait();
}
