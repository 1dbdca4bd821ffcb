#pragma once
#include "engine/QavButton.h"
#include "engine/QavSlider.h"
#include "world/records/GoodsTable.h"

// The widgets the trade screens share; each screen's Init binds and places the ones it shows. The store
// boxes' arrows are the info boxes' PrevButton and NextButton (shell/InfoBoxes.h).
extern QAV_BUTTON OkButton;       // back to the hub
extern QAV_BUTTON ActionButton;   // the screen's main action
extern QAV_BUTTON BuySellButton;  // the market trade screen's mode switch
extern QAV_BUTTON CategoryButtons[kGoodsCategories];
extern QAV_SLIDER GoodsSliders[kGoodsPerCategory];  // one per good of the category shown
