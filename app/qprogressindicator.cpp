#include "qprogressindicator.h"
