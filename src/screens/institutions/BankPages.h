#pragma once
#include <cstdint>
#include <span>

#include "engine/QavButton.h"
#include "engine/QavSlider.h"
#include "shell/ButtonTable.h"

// What the bank's loan, repayment and investment pages share: the town they work in, their OK and cancel
// buttons and their two sliders, the page's frame, the card row of the house's loans or investments, and
// the hand-over of the mouse to the side panel. Positions are x from the main view's left edge and
// absolute y.

extern int32_t BankCity;  // the house's current city when the page opened
extern QAV_BUTTON BankOkButton;
extern QAV_BUTTON BankCancelButton;
extern QAV_SLIDER SumSlider;   // the sum to borrow, repay or invest
extern QAV_SLIDER TermSlider;  // the years of a loan or investment

struct PagePoint {
    int32_t x, y;
};

// The start of every bank page's Init: the timers, the side panel for the page's state, BankCity, the page
// background (the wide page for an offer, the small one for a refusal) and the banker at `banker`.
void OpenBankPage(uint32_t state, bool offer, PagePoint banker);
// The loan and investment pages: with an open offer the banker, cancel, OK and the sum slider over
// smallest..largest at start and the term slider over 1..termLimit years at 1; without one the refusal
// page's banker and OK.
struct SumAndTermOffer {
    bool open;
    int32_t smallest, largest, start, termLimit;
};
void OpenSumAndTermPage(uint32_t state, const SumAndTermOffer& offer);
// Binds the button at the place with the picture.
void PlacePageButton(QAV_BUTTON& button, PagePoint at, uint32_t picture);
// A slider over min..max with the knob's track from x `from` to `to` at y, set to `value`.
void PlaceSlider(QAV_SLIDER& slider, int32_t min, int32_t max, int32_t value, int32_t from, int32_t to,
                 int32_t y);

// The x for the German or the English captions, by the text language.
int32_t ByLanguage(int32_t german, int32_t english);

// The side panel, the page background and the banker.
void DrawPageFrame();
// A page's Draw: when the frame is due, the page frame, then the open page or the refusal, then the frame's
// end.
void DrawBankPage(bool open, void (*drawOpen)(), void (*drawRefusal)());
// Cell (column, row) of a picture at a place.
void DrawPicture(uint32_t picture, int32_t column, int32_t row, PagePoint at);
void DrawPageText(int32_t text, PagePoint at);
// A number ending at the place, followed by the money unit (or another text) 10 pixels right of it.
void DrawAmount(int32_t value, PagePoint at, int32_t unitText);
// The three card places and, for each used slot in slot order, its town's picture from x `firstArms`,
// one every 80 pixels.
enum class CardKind { Loans, Investments };
void DrawCardRow(CardKind kind, int32_t framesY, int32_t armsY, int32_t firstArms = 151);

// What sets the loan and the investment offer apart on the page they share: their texts, the x of their
// English captions (the German ones stand alike) and the house's cards they show.
struct SumAndTermTexts {
    struct {
        int32_t text;
        PagePoint at;
    } title;
    int32_t sum, result;  // the result: the instalment or the profit
    struct {
        int32_t sum, term, termValue, rate, result;
    } englishX;
    struct {
        CardKind kind;
        int32_t held, noneHeld;  // the caption over the cards with some held or none
    } cards;
};
// The offer under the sliders: the title, the sum with the slider's ends, the term in years with its ends,
// the rate, the result and the row of the house's cards.
void DrawSumAndTermOffer(const SumAndTermTexts& texts, const SumAndTermOffer& offer, float rate, int32_t sum,
                         int32_t result, bool held);

// The OK and cancel action: back to the bank hub.
void ReturnToBank(int32_t);
// A page's Update: its own buttons; when none is under the pointer, the side panel's turn button (the
// statistics and chronicle inactive), its menu buttons, the loan cards' tooltips (upper or lower row, when
// the page shows cards with tooltips) and the fleet slots.
enum class CardTips { None, Upper, Lower };
void UpdateBankPage(std::span<const ButtonRow> buttons, CardTips cards);
