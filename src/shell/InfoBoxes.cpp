#include "shell/InfoBoxes.h"
