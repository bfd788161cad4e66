#include "helplinks.h"
