/*
 * Draws the mouse cursor as a sprite in the back buffer and can put back what lay beneath it.
 * BindCursor supplies the display, image table and archive, then InitCursor creates the save image
 * and selects the arrow. DrawCursor saves the pixels under the cursor, steps a running animation
 * and blits the current cell at the mouse position; RestoreUnderCursor undoes that draw. The
 * functions share CursorState, whose saved rectangle says where the saved pixels belong.
 */
#include "engine/QavCursor.h"

#include "engine/Qav2D.h"
#include "engine/QavMouse.h"
#include "engine/QavResource.h"
#include "platform/Clock.h"

QavCursorState CursorState;
cQavImage CursorSaveImage;
// Exclusive limits for the cursor rectangle, hence one more than the largest mouse coordinate.
int32_t CursorAreaWidth = QAV_MOUSE_MAX_X + 1;
int32_t CursorAreaHeight = QAV_MOUSE_MAX_Y + 1;

namespace {

// Borrowed pointers: the bound objects must stay alive as long as the cursor is used.
QAV_2D* boundDisplay = nullptr;
cQavImage* boundImages = nullptr;
QAV_RESOURCE* boundArchive = nullptr;

// Never below 1, so lastFrame is never negative and the modulo in DrawCursor never divides by
// zero. A strip 128 wide with cells of 32 has 4 frames; one without a cell width has 1.
int32_t FrameCount(const cQavImage& strip) {
    return strip.frameWidth > 0 && strip.width >= strip.frameWidth ? strip.width / strip.frameWidth : 1;
}

// The image of the table, loaded from the archive when it has no surface (a failed load leaves a cursor
// that draws nothing).
cQavImage& TableImage(int32_t index) {
    cQavImage& image = boundImages[index];
    if (image.surface == nullptr) boundArchive->LoadImage(*boundDisplay, image, index);
    return image;
}

int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }

// Blits the strip's selected cell, cut to the cursor rectangle, into the back buffer.
bool DrawCell(cQavImage& strip, const QavRect& rect) {
    // Source and destination get the same size, so a cursor at the screen edge is cut off rather
    // than squeezed.
    strip.SetSourceRect(strip.frameWidth * strip.frameColumn, 0, rect.right - rect.left,
                        rect.bottom - rect.top);
    strip.SetDestRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return strip.Blit(boundDisplay->BackBufferImage(), -1, -1) == QAV_OK;
}

}  // namespace

void BindCursor(QAV_2D& display, cQavImage* imageTable, QAV_RESOURCE& archive) {
    boundDisplay = &display;
    boundImages = imageTable;
    boundArchive = &archive;
}

bool InitCursor() {
    if (boundDisplay == nullptr || boundImages == nullptr) return false;
    cQavImage& arrow = TableImage(QAV_CURSOR_ARROW_IMAGE);
    arrow.SetFrame(0, 0);
    CursorSaveImage.Release();
    // Tries video memory first and falls back to an image without that flag.
    if (CursorSaveImage.Create(*boundDisplay, QAV_CURSOR_SAVE_SIZE, QAV_CURSOR_SAVE_SIZE, QAV_IMG_VIDEOMEM) !=
            QAV_OK &&
        CursorSaveImage.Create(*boundDisplay, QAV_CURSOR_SAVE_SIZE, QAV_CURSOR_SAVE_SIZE, 0) != QAV_OK) {
        return false;
    }
    // Reset only once the save image exists, so a failed call leaves the cursor state as it was.
    CursorState = QavCursorState{};
    CursorState.strip = &arrow;
    CursorState.visible = 1;
    CursorState.lastFrame = FrameCount(arrow) - 1;
    return true;
}

// Selects another strip at frame 0. Unless animated is exactly 1, it is treated as a single frame.
// Running and timed are cleared, so an animation needs both SetCursorFps and StartCursorAnimation
// afterwards.
void SetCursorImage(cQavImage& image, uint8_t animated) {
    image.SetFrame(0, 0);
    CursorState.strip = &image;
    CursorState.lastFrame = animated == 1 ? FrameCount(image) - 1 : 0;
    CursorState.currentFrame = 0;
    CursorState.visible = 1;
    CursorState.running = 0;
    CursorState.timed = 0;
}

bool SetCursorShape(int32_t shape) {
    // A running animation keeps its strip; the shape change is refused until it ends.
    if (CursorState.running != 0 || boundImages == nullptr) return false;
    if (shape == QAV_CURSOR_ARROW_SHAPE) {
        cQavImage& arrow = boundImages[QAV_CURSOR_ARROW_IMAGE];
        arrow.SetFrame(0, 0);
        CursorState.strip = &arrow;
        CursorState.lastFrame = FrameCount(arrow) - 1;
    } else {
        cQavImage& shapes = TableImage(QAV_CURSOR_SHAPES_IMAGE);
        // The shape number is the cell's column in the shapes strip.
        shapes.SetFrame(shape, 0);
        CursorState.strip = &shapes;
        CursorState.lastFrame = 0;
    }
    CursorState.currentFrame = 0;
    CursorState.visible = 1;
    CursorState.running = 0;
    return true;
}

bool StartCursorAnimation(int32_t loopLimit, uint8_t holdOnLast) {
    if (CursorState.visible == 0) return false;
    CursorState.running = 1;
    CursorState.loopLimit = loopLimit;
    CursorState.holdOnLast = holdOnLast;
    CursorState.loopCount = 0;
    CursorState.currentFrame = 0;
    return true;
}

bool SetCursorFps(uint32_t fps) {
    if (CursorState.visible == 0 || fps == 0) return false;
    CursorState.timed = 1;
    // Whole milliseconds: 30 frames a second give 33 ms, and a rate above 1000 gives 0, which
    // advances at each draw.
    CursorState.msPerFrame = 1000 / fps;
    CursorState.lastTick = platform::clock::NowMs();
    return true;
}

bool DrawCursor() {
    if (CursorState.visible == 0 || MouseState.CursorHold == 1) return true;
    cQavImage* strip = CursorState.strip;
    if (boundDisplay == nullptr || strip == nullptr) return false;
    const int32_t w = strip->frameWidth != 0 ? strip->frameWidth : strip->width;
    // Cut at the right and bottom: in an area 640 wide, a 32-pixel cursor at x 630 ends at 640 and
    // shows 10 columns.
    const QavRect rect{MouseState.MouseX, MouseState.MouseY, Min(MouseState.MouseX + w, CursorAreaWidth),
                       Min(MouseState.MouseY + strip->height, CursorAreaHeight)};
    if (rect.right <= rect.left || rect.bottom <= rect.top) return true;

    // Save-under at the rectangle's own size.
    cQavImage under = boundDisplay->BackBufferImage();
    under.SetSourceRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    under.SetDestRect(0, 0, rect.right - rect.left, rect.bottom - rect.top);
    // Must happen before the cell is drawn, or the cursor itself would be saved as background.
    if (under.Blit(CursorSaveImage, -1, -1) != QAV_OK) return false;
    // Set only after the save has worked, so rectangle and saved pixels belong together.
    CursorState.saved = rect;

    if (CursorState.holdOnLast != 0 && CursorState.currentFrame == CursorState.lastFrame) {
        strip->SetFrame(CursorState.lastFrame, 0);
        return DrawCell(*strip, rect);
    }
    if (CursorState.timed != 0 && CursorState.running != 0) {
        if (platform::clock::NowMs() - CursorState.lastTick >= CursorState.msPerFrame) {
            // Adds one period instead of taking the current time, so a late draw does not slow the
            // animation. With 33 ms and a draw after 50, the next frame is due at 66, not 83.
            CursorState.lastTick += CursorState.msPerFrame;
            CursorState.currentFrame = (CursorState.currentFrame + 1) % (CursorState.lastFrame + 1);
            strip->SetFrame(CursorState.currentFrame, 0);
        }
        if (!DrawCell(*strip, rect)) return false;
        if (CursorState.lastFrame > 0 && CursorState.currentFrame == CursorState.lastFrame) {
            ++CursorState.loopCount;
            // The count is at least 1 here, so a limit of 0 never matches and the animation runs
            // on.
            if (CursorState.loopCount == CursorState.loopLimit) {
                CursorState.running = 0;
                if (CursorState.holdOnLast == 0) {
                    // The last cell has already been drawn this time; frame 0 shows from the next
                    // draw.
                    CursorState.currentFrame = 0;
                    strip->SetFrame(0, 0);
                }
            }
        }
        return true;
    }
    return DrawCell(*strip, rect);
}

bool RestoreUnderCursor() {
    // Uses the rectangle of the last save, not the mouse position, because the pointer may have
    // moved since.
    const QavRect rect = CursorState.saved;
    if (boundDisplay == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) return false;
    CursorSaveImage.SetSourceRect(0, 0, rect.right - rect.left, rect.bottom - rect.top);
    CursorSaveImage.SetDestRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return CursorSaveImage.Blit(boundDisplay->BackBufferImage(), -1, -1) == QAV_OK;
}

void ShowCursorSprite() {
    CursorState.visible = 1;
}

// While hidden, DrawCursor returns before advancing any frame, and StartCursorAnimation and
// SetCursorFps refuse.
void HideCursorSprite() {
    CursorState.visible = 0;
}
