#include "iqwaitingdialog.h"
