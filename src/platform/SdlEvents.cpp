/*
 * Turns SDL's events into the game's input events. The three entry points differ in how they take
 * events from SDL, and each hands what it got to Translate, which drops what has no counterpart,
 * converts the rest and calls Push. One SDL event can give no input event, one or several. Mouse
 * positions pass through the window module, which is also told from here about resizes and
 * exposures. Events are pushed in the order SDL gave them, a key press ahead of the control
 * character it types.
 */
#include "platform/SdlEvents.h"

#include <SDL.h>


#include "platform/Input.h"
#include "platform/SdlWindow.h"

namespace platform::input::sdl {
namespace {
struct KeyMapping {
    SDL_Scancode sdl;
    // Codes above 0x80 stand for keys whose set-1 code has an 0xE0 prefix, stored as the second
    // byte plus 0x80. The number pad's Enter sends E0 1C and is kept as 0x9C, which tells it from
    // the main Enter, 0x1C.
    ScanCode code;
};

// SDL's key positions and the set-1 scan codes of the same keys.
constexpr KeyMapping kKeys[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},      {SDL_SCANCODE_1, 0x02},           {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},           {SDL_SCANCODE_4, 0x05},           {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},           {SDL_SCANCODE_7, 0x08},           {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},           {SDL_SCANCODE_0, 0x0B},           {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},      {SDL_SCANCODE_BACKSPACE, 0x0E},   {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},           {SDL_SCANCODE_W, 0x11},           {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},           {SDL_SCANCODE_T, 0x14},           {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},           {SDL_SCANCODE_I, 0x17},           {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},           {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},      {SDL_SCANCODE_LCTRL, 0x1D},       {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},           {SDL_SCANCODE_D, 0x20},           {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},           {SDL_SCANCODE_H, 0x23},           {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},           {SDL_SCANCODE_L, 0x26},           {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},  {SDL_SCANCODE_GRAVE, 0x29},       {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},   {SDL_SCANCODE_Z, 0x2C},           {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},           {SDL_SCANCODE_V, 0x2F},           {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},           {SDL_SCANCODE_M, 0x32},           {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},      {SDL_SCANCODE_SLASH, 0x35},       {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37}, {SDL_SCANCODE_LALT, 0x38},        {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},    {SDL_SCANCODE_F1, 0x3B},          {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},          {SDL_SCANCODE_F4, 0x3E},          {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},          {SDL_SCANCODE_F7, 0x41},          {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},          {SDL_SCANCODE_F10, 0x44},         {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, 0x48},        {SDL_SCANCODE_KP_9, 0x49},        {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, 0x4B},        {SDL_SCANCODE_KP_5, 0x4C},        {SDL_SCANCODE_KP_6, 0x4D},
    {SDL_SCANCODE_KP_PLUS, 0x4E},     {SDL_SCANCODE_KP_1, 0x4F},        {SDL_SCANCODE_KP_2, 0x50},
    {SDL_SCANCODE_KP_3, 0x51},        {SDL_SCANCODE_KP_0, 0x52},        {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_F11, 0x57},         {SDL_SCANCODE_F12, 0x58},         {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},       {SDL_SCANCODE_KP_DIVIDE, 0xB5},   {SDL_SCANCODE_RALT, 0xB8},
    {SDL_SCANCODE_HOME, 0xC7},        {SDL_SCANCODE_UP, 0xC8},          {SDL_SCANCODE_PAGEUP, 0xC9},
    {SDL_SCANCODE_LEFT, 0xCB},        {SDL_SCANCODE_RIGHT, 0xCD},       {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, 0xD0},        {SDL_SCANCODE_PAGEDOWN, 0xD1},    {SDL_SCANCODE_INSERT, 0xD2},
    {SDL_SCANCODE_DELETE, 0xD3},
};

// Keys whose press also types a control character, as a translated key press does.
constexpr struct {
    ScanCode code;
    uint32_t character;
} kTypedControls[] = {
    {scan::kReturn, 13}, {scan::kPadReturn, 13}, {scan::kBackspace, 8}, {scan::kTab, 9}, {scan::kEscape, 27},
};

// Searches kKeys from the start. 0 can mean "not in the table" because no row uses it as a code.
ScanCode ToScanCode(SDL_Scancode sdl) {
    for (const auto& k : kKeys)
        if (k.sdl == sdl) return k.code;
    return 0;
}

// Window positions in picture coordinates; outside the picture (the bars of a letterboxed window) they are
// clamped onto its edge.
void SetPosition(Event& e, int x, int y) {
    // Changes x and y in place. An 800x600 picture on a 1920x1080 surface is drawn 1440 wide from
    // x = 240, so window x 960 gives (960 - 240) * 800 / 1440 = 400, while 100, in the left bar,
    // comes out negative and is clamped to 0.
    video::sdl::WindowToPicture(x, y);
    e.x = x;
    e.y = y;
}

// Pushes one Text event per code point of a UTF-8 string; malformed bytes are skipped.
void PushText(const char* text) {
    // Read as unsigned bytes, since a plain char may be signed and the comparisons with 0x80 and
    // above would then not work.
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s != 0) {
        // The lead byte tells how many continuation bytes follow: 0xE2 gives 2, an ASCII byte
        // gives 0.
        int extra = *s >= 0xF0 ? 3 : *s >= 0xE0 ? 2 : *s >= 0xC0 ? 1 : 0;
        // A continuation byte without a lead byte before it: step over it and look for the next
        // start.
        if (*s >= 0x80 && *s < 0xC0) {
            ++s;
            continue;
        }
        // The mask leaves the lead byte's own bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
        // bytes. For E2 82 AC, cp starts as 2, becomes 0x82 and ends as 0x20AC, the euro sign.
        uint32_t cp = extra == 0 ? *s : (*s & (0x3F >> extra));
        ++s;
        bool ok = true;
        for (int i = 0; i < extra; ++i, ++s) {
            // The byte that does not fit is not consumed, so the outer loop examines it as a new
            // start. The terminating zero fails this test too, which keeps a sequence cut short
            // from being read past the end of the string.
            if ((*s & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*s & 0x3F);
        }
        if (!ok) continue;
        Event e;
        e.type = EventType::Text;
        e.codepoint = cp;
        Push(e);
    }
}

void Translate(const SDL_Event& sdl) {
    Event e;
    switch (sdl.type) {
        case SDL_QUIT:
            e.type = EventType::Quit;
            Push(e);
            break;
        case SDL_WINDOWEVENT:
            // A resize only marks the next frame to be drawn whole; no input event comes of it.
            if (sdl.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) video::sdl::WindowResized();
            if (sdl.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // Does nothing while a whole frame is still due, but the Expose event is pushed in
                // either case.
                video::sdl::WindowExposed();
                e.type = EventType::Expose;
                Push(e);
            }
            break;
        case SDL_MOUSEMOTION:
            e.type = EventType::MouseMotion;
            SetPosition(e, sdl.motion.x, sdl.motion.y);
            Push(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Without this test the middle and side buttons would be reported as the right one
            // below.
            if (sdl.button.button != SDL_BUTTON_LEFT && sdl.button.button != SDL_BUTTON_RIGHT) break;
            e.type = sdl.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseButtonDown : EventType::MouseButtonUp;
            e.button = sdl.button.button == SDL_BUTTON_LEFT ? kLeft : kRight;
            SetPosition(e, sdl.button.x, sdl.button.y);
            Push(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.scanCode = ToScanCode(sdl.key.keysym.scancode);
            // Tested before the first Push, so a key outside the table gives neither a key event
            // nor a control character.
            if (e.scanCode == 0) break;
            e.type = sdl.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            e.repeat = sdl.key.repeat != 0;
            Push(e);
            if (sdl.type != SDL_KEYDOWN) break;
            // SDL's text events carry no control characters, so they are added here. Repeated
            // presses pass through as well: holding Backspace keeps typing 8.
            for (const auto& t : kTypedControls) {
                if (t.code != e.scanCode) continue;
                Event typed;
                typed.type = EventType::Text;
                typed.codepoint = t.character;
                Push(typed);
            }
            break;
        case SDL_TEXTINPUT: PushText(sdl.text.text); break;
        default: break;
    }
}
}  // namespace

// SDL_PollEvent also gathers new input from the system, so the loop ends only when SDL has nothing
// more to give.
void PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) Translate(e);
}

void WaitForEvent(uint32_t maxMs) {
    SDL_Event e;
    // Translates one event at most. Others that arrived with it stay in SDL's queue until
    // TakeQueued or PumpEvents fetches them.
    if (SDL_WaitEventTimeout(&e, static_cast<int>(maxMs)) != 0) Translate(e);
}

// SDL_PeepEvents with SDL_GETEVENT removes events from the queue but does not pump for new ones.
// It returns a negative number on an error, which ends the loop just as an empty queue does.
void TakeQueued() {
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Translate(e);
}

}  // namespace platform::input::sdl
