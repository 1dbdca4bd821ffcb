#pragma once
#include "engine/QavFont.h"

// The game's ten fonts, each cut from a glyph strip of the image table and drawing into the back buffer.
// The text fonts draw the game texts by number; the small fonts draw numbers and 8-bit texts only.
extern QAV_FONT SmallFont0;  // image 0
extern QAV_FONT SmallFont1;  // image 1
extern QAV_FONT SmallFont2;  // image 2
extern QAV_FONT SmallFont4;  // image 4
extern QAV_FONT MainFont;    // image 6
extern QAV_FONT TextFont7;   // image 7
extern QAV_FONT TextFont8;   // image 8
extern QAV_FONT TextFont9;   // image 9
extern QAV_FONT TextFont10;  // image 10; the tooltip drawing switches it to the tooltips and back
extern QAV_FONT TextFont11;  // image 11

// Each creator makes its fonts in order and stops with false at the first whose strip cannot be loaded,
// leaving the ones after it untouched; true when all were made.
//
// TextFont7, MainFont, TextFont10, TextFont8, TextFont9 and TextFont11, bound to the game texts; false, with
// no font touched, while the game texts are not loaded.
bool CreateTextFonts();
// SmallFont1, SmallFont0 and SmallFont2.
bool CreateSmallFonts();
// SmallFont4 (the week summary makes it again each time it starts).
bool CreateFontFromImage4();
