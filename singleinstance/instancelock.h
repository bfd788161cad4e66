#pragma once

#include <QString>

// Serialises, among the processes of one key, every step that touches the
// shared block, including the creation, attachment and release of the block
// itself.
//
// On Unix, Qt's shared-memory lock is a System V semaphore that belongs to
// whichever process created it: QSharedMemory::create() resets it and takes
// it over even when the block already exists, and its owner removes it when
// done, while other processes may be using it. Launches at the same moment
// then lose their lock or fail to attach. An advisory file lock has none of
// that and is released by the system when its holder dies, even by SIGKILL.
// Elsewhere the shared block's own lock is sound, and this does nothing.
class InstanceLock
{
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // The lock file for `key`; call once before acquire().
    void setKey(const QString &key);
    // Waits until this process holds the lock, at most `timeoutMs`
    // milliseconds (a negative value waits without limit); false when the
    // time ran out. Acquiring it again while holding it does nothing.
    bool acquire(int timeoutMs = -1);
    void release();

    // Where the lock file for `key` lives (Unix): in the user's private
    // runtime folder, where no other account can create or hold it. Empty
    // when there is no such folder.
    static QString lockFilePath(const QString &key);

private:
    int m_fd = -1;
};
