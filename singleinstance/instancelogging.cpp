/*
 * Defines the guard's logging category; info messages and above are enabled by default.
 */
#include "instancelogging.h"

Q_LOGGING_CATEGORY(lcSingleInstance, "tesselon.singleinstance", QtInfoMsg)
