#include "shell/News.h"

NewsFlagsRecord NewsFlags;
