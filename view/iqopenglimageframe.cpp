#include "iqopenglimageframe.h"
