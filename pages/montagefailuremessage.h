#pragma once

#include "montageproject.h"

#include <QString>

// What the user is told when a generation made no mosaic: the cause the
// project recorded, with advice that can be followed where the user is. At
// the first generation (started from the tiles page) the mosaic's options
// cannot be reached yet, so the advice there is about the background.
QString montageFailureMessage(MontageProject::Failure failure, bool firstGeneration);
