/*
 * Lets a house vote on the tax rate of its home city, or tells it why it may not. Each due frame
 * asks for the house's standing anew, and only an open vote draws the slider and raises
 * voteOffered. That flag links drawing to input: it selects the button table and decides whether
 * OK casts a vote or just leaves. The slider counts in tenths of a percent, which are divided by
 * ten for display but handed to the vote as they are.
 */
#include "screens/institutions/CouncilVoteScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/BankPages.h"
#include "shell/ButtonHandling.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "world/RuleConstants.h"
#include "world/houses/CouncilVote.h"
#include "world/records/CityRecord.h"
#include "worldview/GameFonts.h"

// Holds whole tenths of a percent, so 85 stands for 8.5 %.
QAV_SLIDER VoteSlider;

namespace {

constexpr uint32_t kBackground = 216, kCouncillor = 33;
constexpr uint32_t kIconsPicture = 47;  // cell 1 the rate
constexpr int32_t kRateIconCell = 1;
// Texts.
constexpr int32_t kAwayText = 33, kRankText = 197, kDateText = 34, kVotedText = 35, kVoteText = 32;
constexpr int32_t kNewRateText = 26, kPresentRateText = 111;

// Places: x from the main view's left edge, y absolute.
constexpr PagePoint kCouncillorAt = {136, 254}, kTitle = {260, 258};
constexpr PagePoint kTrack = {315, 388};
constexpr int32_t kKnobFrom = 342, kKnobTo = 483, kKnobY = 393;
constexpr PagePoint kLowest = {313, 362}, kHighest = {500, 362};
constexpr PagePoint kNewRateTextAt = {340, 438}, kNewRate = {476, 438};
constexpr PagePoint kRateIcon = {144, 380};
constexpr PagePoint kPresentRateTextAt = {130, 476}, kPresentRate = {216, 476};
constexpr PagePoint kCancel = {444, 478}, kOk = {500, 476};

// 1 while the page offers the vote: set by the drawing, cleared at Init and by the vote.
uint8_t voteOffered = 0;

// Returns the live record of the home city, not of the town the house is in, so the present rate
// and the vote date are those of the home city.
CityRecord& Home() { return Cities[Houses[CurrentHouse()].homeCity]; }

void ReturnToCouncil(int32_t) { GoToState(STATE_COUNCIL); }
// Leaves the page in either case. The flag is cleared before the vote is cast, so another call
// without a new drawing in between casts nothing.
void Vote(int32_t) {
    ReturnToCouncil(0);
    if (voteOffered != 1) return;
    voteOffered = 0;
    CastCouncilVote(CurrentHouse(), VoteSlider.Value());
}

constexpr ButtonRow kVoteButtons[] = {
    {&OkButton, Vote, 0, TOOLTIP_OK},
    {&CancelButton, ReturnToCouncil, 0, TOOLTIP_CANCEL},
};
// OK can keep the Vote action here, because Vote does no more than go back while no vote is
// offered.
constexpr ButtonRow kOkButton[] = {{&OkButton, Vote, 0, TOOLTIP_OK}};

// Until the first frame of a visit has been drawn this gives OK alone, since the flag is raised by
// the drawing.
std::span<const ButtonRow> Buttons() {
    if (voteOffered == 1) return kVoteButtons;
    return kOkButton;
}

void DrawPercent(PagePoint at, float percent) { MainFont.DrawPercent(ContentXAt(at.x), at.y, percent); }

void DrawVote() {
    voteOffered = 1;
    DrawPageText(kVoteText, kTitle);
    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, kTrack);
    // The knob is followed before the new rate is printed below, so the number is read after it.
    FollowSlider(VoteSlider);
    DrawPercent(kLowest, RuleConstants.CouncilRateMin);
    DrawPercent(kHighest, RuleConstants.CouncilRateMax);
    DrawPageText(kNewRateText, kNewRateTextAt);
    // The division in floating point keeps the tenth: 85 gives 8.5, where whole numbers would give
    // 8.
    DrawPercent(kNewRate, float(VoteSlider.Value()) / 10.0f);
    DrawPicture(kIconsPicture, kRateIconCell, 0, kRateIcon);
    DrawPageText(kPresentRateText, kPresentRateTextAt);
    // The stored rate is already in percent and is therefore not divided, unlike the slider's
    // value.
    DrawPercent(kPresentRate, Home().taxRate);
}

// The reason the house may not vote, or the vote itself.
void DrawStanding() {
    const VoteStanding standing = CouncilVoteStanding(Houses[CurrentHouse()]);
    DateRecord date;
    // Only the two messages that print a week and a year fetch the date; in the other cases the
    // two numbers below are not used.
    if (standing == VoteStanding::NotTheDate || standing == VoteStanding::AlreadyVoted)
        Home().GetVoteDate(date);
    const int32_t week = int32_t(date.CurrentWeek), year = int32_t(date.CurrentYear);
    switch (standing) {
        case VoteStanding::Away: DrawPageText(kAwayText, kTitle); return;
        case VoteStanding::RankTooLow: DrawPageText(kRankText, kTitle); return;
        case VoteStanding::NotTheDate:
            MainFont.DrawStringTwoNumbers(ContentXAt(kTitle.x), kTitle.y, week, year, kDateText);
            return;
        case VoteStanding::AlreadyVoted:
            MainFont.DrawStringTwoNumbers(ContentXAt(kTitle.x), kTitle.y, week, year, kVotedText);
            return;
        case VoteStanding::Open: DrawVote(); return;
    }
}

}  // namespace

uint32_t CouncilVoteScreen_Run() {
    return RunStandardScreen({CouncilVoteScreen_Init, CouncilVoteScreen_Update, CouncilVoteScreen_Draw});
}

void CouncilVoteScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_COUNCIL_VOTE);
    // A vote offered on an earlier visit and then cancelled leaves the flag at 1; without this
    // line OK could vote before the new visit has checked the standing.
    voteOffered = 0;
    CenterImageInView(kBackground);
    // The knob starts at the lowest rate allowed, not at the city's present one, so OK without
    // moving it votes for the minimum.
    PlaceSlider(VoteSlider, VoteTenthsMin(), VoteTenthsMax(), VoteTenthsMin(), kKnobFrom, kKnobTo, kKnobY);
    PlacePageButton(CancelButton, kCancel, PICTURE_CANCEL);
    PlacePageButton(OkButton, kOk, PICTURE_OK);
    DrawCursor();
}

void CouncilVoteScreen_Update() { UpdateBankPage(Buttons(), CardTips::None); }

void CouncilVoteScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[kBackground].Blit(BackBuffer, -1, -1);
    DrawPicture(kCouncillor, 0, 0, kCouncillorAt);
    // Has to run before Buttons() is asked below: it may raise the flag, and cancel then appears
    // in the same frame as the slider.
    DrawStanding();
    DrawButtons(Buttons());
    EndFrame();
}
