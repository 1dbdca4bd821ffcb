#pragma once
#include <cstdint>

#include "engine/QavImage.h"
#include "engine/QavRect.h"

class QAV_2D;
class QAV_RESOURCE;

// The software cursor: a cell of a strip image drawn with its source colour key at the pointer position
// (the cell's top-left corner, no hot spot) into the display's back buffer at the end of each frame, with
// the back-buffer pixels under it kept in a 60 x 60 save-under image.
struct QavCursorState {
    uint8_t visible = 0;
    uint8_t running = 0;     // a cursor animation was started
    uint8_t holdOnLast = 0;  // an animation that reaches its last frame stays there
    uint8_t timed = 0;       // frames advance by time; only SetCursorFps sets it
    int32_t lastFrame = 0;   // frames of the strip - 1
    int32_t currentFrame = 0;
    int32_t loopCount = 0;  // arrivals at the last frame
    int32_t loopLimit = 0;  // 0: no limit
    uint32_t lastTick = 0;
    uint32_t msPerFrame = 0;
    cQavImage* strip = nullptr;
    QavRect saved;  // the back-buffer rectangle held in CursorSaveImage; empty when none
};

extern QavCursorState CursorState;
extern cQavImage CursorSaveImage;
// The cursor is clipped at this size (the game's initialisation sets 1024 x 768).
extern int32_t CursorAreaWidth;
extern int32_t CursorAreaHeight;

constexpr int32_t QAV_CURSOR_SAVE_SIZE = 60;  // the largest cursor cell
constexpr int32_t QAV_CURSOR_ARROW_IMAGE = 23;
constexpr int32_t QAV_CURSOR_SHAPES_IMAGE = 26;
constexpr int32_t QAV_CURSOR_ARROW_SHAPE = 4;

// What the cursor works with: the display (whose back buffer it draws into and on which the save-under image
// is made) and the image table and archive its strips come from. The engine start binds them before
// InitMouse; the image table holds MAX_QAV_IMAGES images.
void BindCursor(QAV_2D& display, cQavImage* imageTable, QAV_RESOURCE& archive);

// Loads the arrow strip (image 23) when it has no surface, makes it the cursor at frame 0, creates the
// save-under image (video memory, else system memory) and shows the cursor; false when the save-under image
// cannot be made or nothing is bound.
bool InitCursor();
// The image becomes the cursor strip at frame 0; animated 1 lets an animation run over all its frames.
void SetCursorImage(cQavImage& image, uint8_t animated);
// Shape 4: the arrow strip; any other shape: that frame of the shapes strip (image 26, loaded when missing).
// False while a cursor animation runs.
bool SetCursorShape(int32_t shape);
// False when the cursor is hidden.
bool StartCursorAnimation(int32_t loopLimit, uint8_t holdOnLast);
// Lets the frames advance fps times a second; false when the cursor is hidden or fps is 0.
bool SetCursorFps(uint32_t fps);
// Saves the back buffer under the cursor and draws the cursor there, unless it is hidden or held.
bool DrawCursor();
// Puts the saved pixels back where they were taken from.
bool RestoreUnderCursor();
void ShowCursorSprite();
void HideCursorSprite();
