#include "qdoubleslider.h"
