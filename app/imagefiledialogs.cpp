#include "imagefiledialogs.h"
