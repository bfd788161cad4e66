#pragma once

#include <atomic>
#include <functional>

// Runs job(0, worker) to job(count - 1, worker), each exactly once and
// started in that order, on `threadCount` threads: the calling thread
// (worker 0) and threadCount - 1 threads of a pool of their own (workers 1
// and up), so that a job can use scratch memory of its worker. After each
// job the calling thread itself has done it calls `afterCallerJob` (when
// given), so that progress can be reported from the calling thread. No
// further job starts once `cancel` is set. Returns when every started job
// has ended. When the system cannot create a thread, the jobs run on the
// threads that did start (at least the calling one), with the workers
// numbered without gaps.
void runParallelJobs(int count, int threadCount, const std::function<void(int, int)> &job,
                     const std::function<void()> &afterCallerJob = std::function<void()>(),
                     const std::atomic_bool *cancel = nullptr);

// Lets at most `limit` helper threads start from now on (a negative limit
// lifts it), as if the system refused any further: for tests of the
// fallback onto the threads there are.
void setParallelJobThreadStartLimit(int limit);
