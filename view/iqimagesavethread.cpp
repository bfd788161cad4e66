#include "iqimagesavethread.h"
