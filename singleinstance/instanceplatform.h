#pragma once

#include <QByteArray>
#include <QString>

// What the single-instance guard needs to know from the operating system.

// The account name of the user this process runs as.
QString currentUserName();

// True when the system shows that the process with this id can no longer be
// the primary instance of this program: it has ended (or is a zombie), or,
// where the system tells and `sameExecutable` says the primary runs this
// very executable file, it now runs a different one because the id was
// reused. A process the system says nothing definite about counts as running.
bool processHasGone(qint64 processId, bool sameExecutable);

// A folder that only this user can write to, for the lock file and the
// local server's endpoint: the user's runtime folder (XDG_RUNTIME_DIR) when
// it is set and safe, otherwise a folder of our own in the temporary folder
// (or, if another account took that name, in the user's cache folder),
// created with mode 0700. A folder is safe when it is a real directory (not a
// symbolic link), owned by this user and closed to group and others. Empty
// where the system has no such folders (Windows: named pipes and the shared
// block's own lock) or none could be made.
QString privateRuntimeFolder();
