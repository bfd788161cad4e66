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

// `path` (a command-line argument, in the file system's encoding) made
// absolute against the working directory, byte for byte, so that names that
// are not valid text survive.
QByteArray absoluteLocalPath(const QByteArray &path);

// When `path` (absolute, in the file system's encoding) names a readable
// regular file, a name by which the toolkit can open that file; otherwise
// empty. Never blocks on FIFOs or devices. Where the name does not survive
// the conversion to text (bytes that are not valid in the system's
// encoding), the name is that of an open descriptor (/proc/self/fd/N on
// Linux); *descriptor then receives it for the caller to close with
// closeDescriptor() once the file was read, and is -1 otherwise.
QString openRegularFile(const QByteArray &path, int *descriptor);
void closeDescriptor(int descriptor);
