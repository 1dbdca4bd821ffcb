/*
 * Gives the shared pictures declared in the header their single storage.
 */
#include "shell/GameImages.h"

cQavImage BackBuffer;
cQavImage PrimaryImage;
cQavImage SnapshotImage;
cQavImage WorkImage;
