#include "singleapplication.h"

#include "instancelogging.h"
#include "instanceplatform.h"
#include "localfilename.h"
#include "singleapplicationprivate.h"

#include <QElapsedTimer>
#include <QSharedMemory>

#include <cstdio>
#include <cstdlib>

// A block that stays inconsistent this long was left half-written by a
// process that died while writing it.
static constexpr qint64 InconsistencyLimitMs = 5000;

// Releasing the block's lock failed: later launches will wait for it in
// vain until they give up. Says when, and what the system reported.
static void warnUnlockFailed(const QSharedMemory *block, const char *when)
{
    qCWarning(lcSingleInstance, "SingleApplication: Could not release the lock of the shared block %s: %s",
              when, qUtf8Printable(block->errorString()));
}

SingleApplication::SingleApplication(int &argc, char *argv[], bool acceptSecondaries, int options,
                                     int timeout, const QString &extraKeyText)
    : QApplication(argc, argv)
    , d(new SingleApplicationPrivate(this))
{
    d->options = options;
    if (!extraKeyText.isEmpty())
        d->extraKeyData.append(extraKeyText);

    d->deriveServerName();

    // The toolkit has taken its own options out of argv by now. The path is
    // made absolute here, against this process's working directory, and
    // kept as bytes, so that names that are not valid text survive.
    bool argumentUnusable = false;
    if ((options & SingleApplicationPrivate::HandOverArgument) && argc > 1 && argv[1]) {
        const QByteArray path = LocalFileName::absolute(QByteArray(argv[1]));
        int descriptor = -1;
        argumentUnusable = LocalFileName::openRegularFile(path, &descriptor).isEmpty();
        LocalFileName::closeDescriptor(descriptor);
        if (!argumentUnusable)
            setPathToHandOver(path);
    }

    randomPause();

    // From here on the lock of this key is held, except while pausing and
    // while contacting the primary.
    d->instanceLock.setKey(d->serverName);
    if (!d->instanceLock.acquire(SingleApplicationPrivate::LockWaitLimitMs)) {
        qCCritical(lcSingleInstance, "SingleApplication: Another process has held this program's "
                                     "start-up lock for more than 5 s. Giving up.");
        delete d;
        d = nullptr;
        ::exit(EXIT_FAILURE);
    }
    d->sharedBlock = new QSharedMemory(d->serverName);
    // attach() and create() take the block's own lock, which has no time
    // limit of its own.
    auto *watchdog = new WaitWatchdog(SingleApplicationPrivate::LockWaitLimitMs,
                                      "SingleApplication: Another process has held this program's "
                                      "start-up lock for more than 5 s. Giving up.");
    // An existing block is attached to, not created again: on Unix, Qt's
    // create() takes over the block's lock semaphore even when the block
    // exists, and then replaces it, so every refused launch would remove
    // the semaphore the primary holds.
    if (d->sharedBlock->attach(QSharedMemory::ReadWrite)) {
        if (!d->sharedBlock->lock()) {
            qCCritical(lcSingleInstance, "SingleApplication: Unable to lock memory block after attach.");
            fatalExit();
        }
    } else if (d->sharedBlock->create(int(sizeof(InstanceBlock)), QSharedMemory::ReadWrite)) {
        if (!d->sharedBlock->lock()) {
            qCCritical(lcSingleInstance, "SingleApplication: Unable to lock memory block after create.");
            fatalExit();
        }
        d->resetBlock();
    } else if (d->sharedBlock->error() != QSharedMemory::AlreadyExists) {
        qCCritical(lcSingleInstance, "SingleApplication: Unable to create block.");
        fatalExit();
    } else {
        if (!d->sharedBlock->attach(QSharedMemory::ReadWrite)) {
            qCCritical(lcSingleInstance, "SingleApplication: Unable to attach to shared memory block.");
            fatalExit();
        }
        if (!d->sharedBlock->lock()) {
            qCCritical(lcSingleInstance, "SingleApplication: Unable to lock memory block after attach.");
            fatalExit();
        }
    }

    delete watchdog;

    // Unless the key leaves the executable's path out, a live primary runs
    // this very file.
    const bool sameExecutable = !(options & SingleApplicationPrivate::ExcludeExecutablePath);

    // The lock is held at the top of every pass.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (d->blockIsConsistent()) {
            InstanceBlock *record = d->block();

            // A primary that was killed cannot clear its record, and on some
            // systems the block outlives it; such a record would turn every
            // later launch away.
            if (record->hasPrimary && processHasGone(record->primaryProcessId, sameExecutable)) {
                qCWarning(lcSingleInstance,
                          "SingleApplication: The primary instance (process %lld) no longer runs. "
                          "Taking its place.",
                          static_cast<long long>(record->primaryProcessId));
                d->resetBlock();
            }

            if (!record->hasPrimary) {
                d->becomePrimary();
                if (!d->unlockBlock())
                    warnUnlockFailed(d->sharedBlock, "after becoming the primary instance");
                return;
            }

            if (!acceptSecondaries) {
                if (!d->unlockBlock())
                    warnUnlockFailed(d->sharedBlock, "before contacting the primary instance");
                d->contactPrimary(timeout, SingleApplicationPrivate::NewInstance);
                delete d;
                d = nullptr;
                // Nothing of this process needs tidying up: it leaves
                // without running exit handlers, which cannot then hold it
                // up behind the toolkit's half-built state.
                std::fflush(nullptr);
                if (argumentUnusable) {
                    // The running instance was still brought forward.
                    qCritical("%s: cannot open \"%s\": not a readable file.", argv[0], argv[1]);
                    std::fflush(nullptr);
                    std::_Exit(EXIT_FAILURE);
                }
                std::_Exit(EXIT_SUCCESS);
            }

            d->becomeSecondary();
            if (options & SingleApplicationPrivate::SecondaryNotification)
                d->contactPrimary(timeout, SingleApplicationPrivate::SecondaryInstance);
            if (!d->unlockBlock())
                warnUnlockFailed(d->sharedBlock, "after starting as a secondary instance");
            return;
        }

        if (timer.elapsed() > InconsistencyLimitMs) {
            qCWarning(lcSingleInstance,
                      "SingleApplication: Shared memory block has been in an inconsistent state from "
                      "more than 5s. Assuming primary instance failure.");
            d->resetBlock();
        }

        if (!d->unlockBlock())
            warnUnlockFailed(d->sharedBlock, "before waiting for it to become consistent");
        randomPause();
        if (!d->lockBlock()) {
            qCCritical(lcSingleInstance, "SingleApplication: Unable to lock memory after random wait.");
            fatalExit();
        }
    }
}

void SingleApplication::setPathToHandOver(const QByteArray &path)
{
    SingleApplicationPrivate::pathToHandOver = path;
}

SingleApplication::~SingleApplication()
{
    delete d;
}

void SingleApplication::fatalExit()
{
    if (d && d->sharedBlock) {
        qCCritical(lcSingleInstance).noquote() << "SingleApplication:" << int(d->sharedBlock->error())
                              << d->sharedBlock->errorString();
    }
    delete d;
    d = nullptr;
    ::exit(EXIT_FAILURE);
}
