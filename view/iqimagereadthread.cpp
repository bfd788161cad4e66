#include "iqimagereadthread.h"
