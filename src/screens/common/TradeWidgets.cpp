/*
 * Defines the buttons and sliders that the trade screens share.
 */
#include "screens/common/TradeWidgets.h"

QAV_BUTTON OkButton;
QAV_BUTTON ActionButton;
QAV_BUTTON BuySellButton;
QAV_BUTTON CategoryButtons[kGoodsCategories];
QAV_SLIDER GoodsSliders[kGoodsPerCategory];
