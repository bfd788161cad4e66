#include "iqsettings.h"
