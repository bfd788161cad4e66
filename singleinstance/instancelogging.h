#pragma once

#include <QLoggingCategory>

// The single-instance guard's messages: what went wrong with the shared
// block, its lock or the local server. Warnings and errors show by default.
Q_DECLARE_LOGGING_CATEGORY(lcSingleInstance)
