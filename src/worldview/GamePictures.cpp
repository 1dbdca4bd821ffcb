/*
 * Defines the display, archive and image table that the drawing code shares.
 */
#include "worldview/GamePictures.h"

QAV_2D Display;
QAV_RESOURCE ResourceArchive;
cQavImage ImageTable[MAX_QAV_IMAGES];
