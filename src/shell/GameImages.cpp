#include "shell/GameImages.h"

QAV_2D Display;
QAV_RESOURCE ResourceArchive;
cQavImage ImageTable[MAX_QAV_IMAGES];
cQavImage BackBuffer;
cQavImage PrimaryImage;
cQavImage SnapshotImage;
cQavImage WorkImage;
