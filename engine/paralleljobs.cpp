/*
 * Runs `count` indexed jobs across the calling thread and up to `threadCount - 1` pool threads.
 * Each worker takes the next index from one shared atomic counter until the indices run out or
 * `cancel` is set. The function returns only after every worker has stopped.
 */
#include "paralleljobs.h"

#include <QRunnable>
#include <QThreadPool>

namespace {

class JobTaker : public QRunnable
{
public:
    explicit JobTaker(const std::function<void()> &work) : work(work) {}
    void run() override { work(); }

private:
    std::function<void()> work;
};

} // namespace

void runParallelJobs(int count, int threadCount, const std::function<void(int, int)> &job,
                     const std::function<void()> &afterCallerJob, const std::atomic_bool *cancel)
{
    if (count <= 0)
        return;
    std::atomic_int next(0);
    // Each worker takes the next job until none is left; the calling thread
    // (worker 0) reports after each of its own.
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

    // Helpers never outnumber the jobs left after the caller's first: with threadCount 4 and count
    // 2 this gives qBound(0, 3, 1) = 1, and with count 1 no helper starts.
    const int helpers = qBound(0, threadCount - 1, count - 1);
    QThreadPool pool;
    pool.setMaxThreadCount(qMax(helpers, 1));
    for (int i = 0; i < helpers; ++i)
        pool.start(new JobTaker([&takeJobs, i] { takeJobs(i + 1); }));
    takeJobs(0);
    // The helpers hold references to `takeJobs` and `next` on this stack frame, so the function
    // must not return before they finish.
    pool.waitForDone();
}
