// The window tests run on a display of their own (see support/XvfbEnvironment.h).
#include "support/XvfbEnvironment.h"
