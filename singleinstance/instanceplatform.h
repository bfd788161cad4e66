#pragma once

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
