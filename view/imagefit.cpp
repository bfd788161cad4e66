#include "imagefit.h"
