#pragma once
#include "engine/QavButton.h"

// The cancel button of a sub-screen (picture 126): it leaves the page without booking. Its partner, the
// OK button (picture 125), is the trade screens' OkButton (screens/trade/TradeWidgets.h); a page binds and
// places both in its Init.
extern QAV_BUTTON CancelButton;
