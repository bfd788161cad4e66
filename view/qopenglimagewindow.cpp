#include "qopenglimagewindow.h"
