#include "shell/News.h"

#include <algorithm>
#include <iterator>

#include "shell/CountedTexts.h"
#include "world/houses/HouseMessages.h"
#include "worldview/GameFonts.h"

NewsFlagsRecord NewsFlags;

namespace {

// How a message's parameters go into its text.
enum class Inserts {
    None,
    TwoTexts,    // the texts of parameters 3 and 4
    TextNumber,  // the text of parameter 3 and the number of parameter 1
    Number,      // the number of parameter 1
    TwoNumbers,  // the numbers of parameters 1 and 2
    TwoTenths,   // parameters 1 and 2 divided by ten: the penalty of a failed contract
};

struct MessageTextRule {
    uint32_t kind;
    Inserts inserts;
    int counted = 0;  // which inserted number (0 or 1) the text's plural word follows
};

constexpr MessageTextRule kMessageTexts[] = {
    {kMsgMissionCityStruck, Inserts::TwoTexts},  {kMsgMissionFleetStruck, Inserts::None},
    {kMsgStoreFull, Inserts::TwoTexts},          {kMsgUpkeepUnpaid, Inserts::None},
    {kMsgInvestmentPaid, Inserts::TextNumber},   {kMsgLoanPaidOff, Inserts::TwoTexts},
    {kMsgInDebt, Inserts::TwoNumbers},           {kMsgBankrupt, Inserts::TwoNumbers},
    {kMsgChurchOffer, Inserts::Number},          {kMsgTavernOffer, Inserts::Number},
    {kMsgCouncilOffer, Inserts::Number},         {kMsgChurchDelivered, Inserts::TwoNumbers},
    {kMsgCouncilDelivered, Inserts::TwoNumbers}, {kMsgTavernDelivered, Inserts::TwoNumbers},
    {kMsgChurchFailed, Inserts::TwoTenths, 1},   {kMsgCouncilFailed, Inserts::TwoTenths, 1},
    {kMsgTavernFailed, Inserts::TwoTenths, 1},
};

}  // namespace

bool DrawMessageText(int32_t x, int32_t y) {
    if (CurrentPlayer >= HOUSE_COUNT || MessageCounts[CurrentPlayer] == 0) return true;
    const MessageRecord& message = MessageQueues[CurrentPlayer][0];
    const auto rule = std::find_if(std::begin(kMessageTexts), std::end(kMessageTexts),
                                   [&](const MessageTextRule& r) { return r.kind == message.kind; });
    if (rule == std::end(kMessageTexts)) return true;
    const int32_t* p = message.params;
    const int32_t tenths = rule->inserts == Inserts::TwoTenths ? 10 : 1;
    const int32_t text = TextForCount(int32_t(message.kind), p[rule->counted] / tenths);
    switch (rule->inserts) {
        case Inserts::None: TextFont10.DrawString(x, y, text); break;
        case Inserts::TwoTexts: TextFont10.DrawStringTwoStrings(x, y, p[2], p[3], text); break;
        case Inserts::TextNumber: TextFont10.DrawStringFormatted(x, y, text, p[2], p[0]); break;
        case Inserts::Number: TextFont10.DrawStringNumber(x, y, p[0], text); break;
        case Inserts::TwoNumbers: TextFont10.DrawStringTwoNumbers(x, y, p[0], p[1], text); break;
        case Inserts::TwoTenths: TextFont10.DrawStringTwoNumbers(x, y, p[0] / tenths, p[1] / tenths, text); break;
    }
    return true;
}
