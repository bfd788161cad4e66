#include "appidentity.h"
