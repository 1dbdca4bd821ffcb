/*
 * Checks the software mouse cursor by drawing it into the back buffer of a headless 1024 x 768
 * window and reading pixels back as text. Input events are pushed, polled one at a time and taken
 * over by ReadMouse into MouseState; DrawCursor then saves what lies at the pointer and draws the
 * current cell over it, and RestoreUnderCursor puts the saved pixels back. Strips come from an
 * archive written for each test. MouseState, CursorState, PointerMoved and the fake clock are
 * global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Qav2D.h"
#include "engine/QavCursor.h"
#include "engine/QavFont.h"
#include "engine/QavMouse.h"
#include "engine/QavResource.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Video.h"
#include "support/QavArchiveWriter.h"
#include "support/QavPictureText.h"

namespace {

using Rows = std::vector<std::string>;

// Two 4 x 3 arrow frames (image 23) and four 2 x 2 shapes (image 26); 'K' is the source key.
const Rows kArrow = {"12K45678", "1KK45K78", "12345678"};
// One digit per cell, so shape n reads as digit n + 1.
const Rows kShapes = {"11223344", "11223344"};
// Image 0: a picture; image 1: a font strip of 12 cells 3 wide, with glyphs only for A (10) and B (11).
const Rows kPicture = {"9999", "9999"};
// Thirty key columns make ten blank cells, which puts A in columns 30 to 32 and B in columns 33 to
// 35.
const Rows kFontStrip = {std::string(30, 'K') + "55K666", std::string(30, 'K') + "5KK6K6"};

// All rows must be as long as the first, which sets the width. Frames lie side by side and take
// the full height; a frame width of 0 is used for plain pictures.
QavArchiveEntry Entry(const Rows& rows, uint32_t frameWidth) {
    QavArchiveEntry entry;
    entry.width = uint32_t(rows[0].size());
    entry.height = uint32_t(rows.size());
    entry.frameWidth = frameWidth;
    entry.frameHeight = entry.height;
    entry.sourceKey = kPictureKey;
    entry.flags = kArchiveSourceKey;
    for (uint32_t p : PicturePixels(rows)) entry.pixels.push_back(uint16_t(p));
    return entry;
}

// A headless window of the game's size with the display in its mode, an archive holding the two cursor
// strips, and the mouse set up.
class QavCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageBoxesHeadless(true);
        ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "test", 1024, 768));
        ASSERT_EQ(display_.Open(0), QAV_OK);
        // Starting the clock at a fixed 0 makes animation steps depend only on the AdvanceFake
        // calls.
        platform::clock::UseFake(0);
        platform::input::Reset();
        MouseState = QavMouseState{};
        PointerMoved = 0;
        ASSERT_EQ(display_.SetMode(1024, 768, 16, 0, QAV_IMG_FLIP), QAV_OK);
        Fill('#');

        archivePath_ = (std::filesystem::temp_directory_path() /
                        ("karvel_cursor_" + std::to_string(::getpid()) + ".urr"))
                           .string();
        QavArchiveWriter writer;
        // Images are looked up by index, so the numbers between the ones used are filled with
        // one-pixel pictures to bring the arrow to 23 and the shapes to 26.
        for (int i = 0; i < 27; ++i) {
            if (i == 0)
                writer.Add(Entry(kPicture, 0));
            else if (i == 1)
                writer.Add(Entry(kFontStrip, 3));
            else if (i == QAV_CURSOR_ARROW_IMAGE)
                writer.Add(Entry(kArrow, 4));
            else if (i == QAV_CURSOR_SHAPES_IMAGE)
                writer.Add(Entry(kShapes, 2));
            else
                writer.Add(Entry({"1"}, 0));
        }
        ASSERT_TRUE(writer.Write(archivePath_));
        ASSERT_EQ(archive_.Open(archivePath_.c_str()), QAV_OK);
        // Sized once, before anyone gets a pointer into it: CursorState.strip points at an
        // element, and a later resize could move the elements away.
        table_.resize(MAX_QAV_IMAGES);
        // The table and archive are handed over before the mouse is set up; after both calls the
        // arrow strip is loaded and current.
        BindCursor(display_, table_.data(), archive_);
        ASSERT_TRUE(InitMouse());
    }
    // Images are released while the display is still open, and the display closes before its
    // window. CursorState is cleared because its strip pointer refers to table_.
    void TearDown() override {
        ShutdownMouse();
        for (cQavImage& image : table_) image.Release();
        CursorSaveImage.Release();
        CursorState = QavCursorState{};
        archive_.Close();
        std::filesystem::remove(archivePath_);
        platform::input::Reset();
        platform::clock::UseReal();
        for (cQavImage& image : images_) image.Release();
        display_.Close();
        platform::video::Close();
    }

    // Returned references stay valid when more images are added, because a deque does not move its
    // elements when it grows at the end.
    cQavImage& NewImage() { return images_.emplace_back(); }

    cQavImage& Back() { return display_.BackBufferImage(); }
    // Takes the 5-6-5 pixel apart into 8-bit channels by shifting the bits up, so a full red of 31
    // becomes 248.
    void Fill(char c) {
        QavFillRecord fill;
        const uint32_t pixel = PicturePixel(c);
        fill.rect = {0, 0, 1024, 768};
        fill.red = uint8_t((pixel >> 11) << 3);
        fill.green = uint8_t(((pixel >> 5) & 0x3F) << 2);
        fill.blue = uint8_t((pixel & 0x1F) << 3);
        ASSERT_EQ(Back().FillRect(Back(), fill), QAV_OK);
    }
    void Put(int x, int y, char c) { Back().PutPixel(x, y, PicturePixel(c)); }
    // Reads the back buffer, so it sees drawing before any flip; Shown reads the frame that
    // reached the screen.
    Rows Look(int x, int y, int w, int h) {
        Rows rows;
        for (int row = y; row < y + h; ++row) {
            rows.emplace_back();
            for (int col = x; col < x + w; ++col) {
                uint32_t pixel = 0;
                Back().GetPixel(col, row, pixel);
                rows.back() += PictureChar(pixel);
            }
        }
        return rows;
    }
    static Rows Shown(int x, int y, int w, int h) {
        const std::vector<uint16_t>& frame = platform::video::LastFrame();
        Rows rows;
        for (int row = y; row < y + h; ++row) {
            rows.emplace_back();
            for (int col = x; col < x + w; ++col)
                rows.back() += PictureChar(frame.at(size_t(row) * 1024 + col));
        }
        return rows;
    }
    // ReadMouse runs after every single Poll, since it reads the input state as that one event
    // left it. Draining the queue first would show only the last state.
    static void Send(platform::input::EventType type, int x, int y,
                     platform::input::MouseButton button = platform::input::kLeft) {
        platform::input::Event event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.button = button;
        platform::input::Push(event);
        while (platform::input::Poll(event)) ReadMouse();
    }
    static void MoveTo(int x, int y) { Send(platform::input::EventType::MouseMotion, x, y); }

    QAV_2D display_;
    std::deque<cQavImage> images_;
    QAV_RESOURCE archive_;
    std::string archivePath_;
    std::vector<cQavImage> table_;
};

TEST_F(QavCursorTest, DrawsTheCellWithItsKeyAndRestoresTheSaveUnder) {
    EXPECT_NE(table_[QAV_CURSOR_ARROW_IMAGE].surface, nullptr) << "loaded from the archive";
    EXPECT_EQ(CursorState.strip, &table_[QAV_CURSOR_ARROW_IMAGE]);
    // The strip is 8 wide with frames of 4, so it has two frames and the last index is 1.
    EXPECT_EQ(CursorState.lastFrame, 1);
    EXPECT_EQ(CursorState.visible, 1);
    // One '9' lies under an opaque arrow pixel and must come back on restore; the other lies under
    // the key hole at (102, 50) and must show through, which gives "1294".
    Put(100, 50, '9');
    Put(102, 50, '9');
    const Rows before = Look(99, 49, 6, 5);
    MoveTo(100, 50);
    ASSERT_TRUE(DrawCursor());
    EXPECT_EQ(Look(99, 49, 6, 5), (Rows{"######", "#1294#", "#1##4#", "#1234#", "######"}));
    ASSERT_TRUE(RestoreUnderCursor());
    EXPECT_EQ(Look(99, 49, 6, 5), before);

    // The save-under belongs to where it was taken, even when the pointer has moved since.
    ASSERT_TRUE(DrawCursor());
    MoveTo(300, 300);
    ASSERT_TRUE(RestoreUnderCursor());
    EXPECT_EQ(Look(99, 49, 6, 5), before);
    EXPECT_EQ(Look(300, 300, 4, 3), (Rows{"####", "####", "####"}));
}

TEST_F(QavCursorTest, FramesOfPictureTextAndCursorReachTheScreen) {
    cQavImage& picture = table_[0];
    ASSERT_EQ(archive_.LoadImage(display_, picture, 0), QAV_OK);
    ASSERT_EQ(archive_.LoadImage(display_, table_[1], 1), QAV_OK);
    QAV_FONT font;
    ASSERT_TRUE(font.Load(display_, table_[1]));
    const uint32_t metrics[3] = {4, 2, 1};
    font.SetMetrics(metrics);
    ASSERT_TRUE(font.SetTarget(Back()));
    // Two positions, so that the second frame can show that the first cursor has left no trace.
    const struct { int x, y; } pointer[] = {{500, 300}, {520, 310}};
    for (const auto& p : pointer) {
        MoveTo(p.x, p.y);
        // The whole frame is repainted, which is why the save-under is not put back in this loop.
        Fill('#');
        ASSERT_EQ(picture.Blit(Back(), 40, 20), QAV_OK);
        // The glyph cells are 3 wide, so A lands at 60 and B at 63, and '#' shows through their
        // key pixels.
        font.DrawText(60, 20, "AB");
        ASSERT_TRUE(DrawCursor());
        ASSERT_EQ(display_.Flip(0), QAV_OK);
        EXPECT_EQ(Shown(40, 20, 4, 2), kPicture);
        EXPECT_EQ(Shown(60, 20, 6, 2), (Rows{"55#666", "5##6#6"}));
        EXPECT_EQ(Shown(p.x, p.y, 4, 3), (Rows{"12#4", "1##4", "1234"}));
    }
    EXPECT_EQ(Shown(500, 300, 4, 3), Rows(3, "####")) << "the cursor has moved on";
}

TEST_F(QavCursorTest, ClippedAtTheCursorArea) {
    cQavImage& big = NewImage();
    ASSERT_EQ(big.Create(display_, 32, 32, 0), QAV_OK);
    QavFillRecord fill;
    // The fill colour stays at its default, which reads back as '.' and stands out against the '#'
    // background.
    fill.rect = {0, 0, 32, 32};
    ASSERT_EQ(big.FillRect(big, fill), QAV_OK);
    SetCursorImage(big, 0);
    MoveTo(1010, 760);
    ASSERT_TRUE(DrawCursor());
    // Only 1024 - 1010 = 14 columns and 768 - 760 = 8 rows fit, and the saved area is cut to
    // match.
    EXPECT_EQ(CursorState.saved, (QavRect{1010, 760, 1024, 768}));
    // Read from (1000, 750), so the cursor's corner at (1010, 760) is row 10, column 10 of the
    // text.
    const Rows drawn = Look(1000, 750, 24, 18);
    int covered = 0;
    for (const std::string& row : drawn)
        for (char c : row) covered += c == '.';
    EXPECT_EQ(covered, 14 * 8) << "its 14 x 8 top-left part";
    EXPECT_EQ(drawn[10].substr(10), std::string(14, '.'));
    EXPECT_EQ(drawn[9].substr(10), std::string(14, '#'));
    ASSERT_TRUE(RestoreUnderCursor());
    EXPECT_EQ(Look(1000, 750, 24, 18), Rows(18, std::string(24, '#')));
}

TEST_F(QavCursorTest, HoldAndHideDrawNothingWhileThePointerMoves) {
    MouseState.CursorHold = 1;
    MoveTo(200, 100);
    // Drawing nothing still counts as success, and the pointer position keeps following the mouse.
    EXPECT_TRUE(DrawCursor());
    EXPECT_EQ(MouseState.MouseX, 200);
    EXPECT_EQ(Look(200, 100, 4, 3), Rows(3, "####"));
    MouseState.CursorHold = 0;
    HideCursorSprite();
    EXPECT_TRUE(DrawCursor());
    EXPECT_EQ(Look(200, 100, 4, 3), Rows(3, "####"));
    ShowCursorSprite();
    EXPECT_TRUE(DrawCursor());
    EXPECT_EQ(Look(200, 100, 4, 1), Rows{"12#4"});
}

TEST_F(QavCursorTest, ShapesAndTheRunningAnimation) {
    MoveTo(10, 10);
    ASSERT_TRUE(SetCursorShape(2));
    EXPECT_NE(table_[QAV_CURSOR_SHAPES_IMAGE].surface, nullptr) << "loaded when missing";
    EXPECT_EQ(CursorState.strip, &table_[QAV_CURSOR_SHAPES_IMAGE]);
    // A shape is one still cell, so there is no frame to move on to although the strip holds four
    // cells.
    EXPECT_EQ(CursorState.lastFrame, 0);
    ASSERT_TRUE(DrawCursor());
    EXPECT_EQ(Look(10, 10, 3, 2), (Rows{"33#", "33#"}));
    ASSERT_TRUE(SetCursorShape(QAV_CURSOR_ARROW_SHAPE));
    EXPECT_EQ(CursorState.strip, &table_[QAV_CURSOR_ARROW_IMAGE]);
    EXPECT_EQ(CursorState.lastFrame, 1);

    HideCursorSprite();
    // A hidden cursor accepts neither an animation nor a frame rate.
    EXPECT_FALSE(StartCursorAnimation(0, 0));
    EXPECT_FALSE(SetCursorFps(10));
    ShowCursorSprite();
    ASSERT_TRUE(StartCursorAnimation(0, 0));
    EXPECT_FALSE(SetCursorShape(1)) << "refused while the animation runs";
    EXPECT_EQ(CursorState.strip, &table_[QAV_CURSOR_ARROW_IMAGE]);
    // Unlike SetCursorShape, this is accepted during an animation and ends it, after which shapes
    // can be set again. The new strip has 8 / 2 = 4 frames, so the last index is 3.
    SetCursorImage(table_[QAV_CURSOR_SHAPES_IMAGE], 1);
    EXPECT_EQ(CursorState.running, 0);
    EXPECT_EQ(CursorState.lastFrame, 3);
    EXPECT_TRUE(SetCursorShape(1));
    EXPECT_FALSE(SetCursorFps(0));
}

TEST_F(QavCursorTest, AnimatedFramesAdvanceOnlyWithAFrameRate) {
    MoveTo(10, 10);
    SetCursorImage(table_[QAV_CURSOR_ARROW_IMAGE], 1);
    ASSERT_TRUE(StartCursorAnimation(0, 0));
    platform::clock::AdvanceFake(1000);
    ASSERT_TRUE(DrawCursor());
    EXPECT_EQ(Look(10, 10, 4, 1), Rows{"12#4"}) << "no frame rate: the first frame stays";

    ASSERT_TRUE(SetCursorFps(10));
    // Ten frames a second make 100 ms per frame. The first 50 ms change nothing, the next 50
    // complete a step, and another 100 wrap from the second frame back to the first.
    const struct {
        uint32_t advance;
        Rows drawn;
    } steps[] = {{50, {"12#4"}}, {50, {"5678"}}, {100, {"12#4"}}, {100, {"5678"}}};
    for (const auto& s : steps) {
        platform::clock::AdvanceFake(s.advance);
        // Restoring first matters: the second frame is solid, and without it the first frame's key
        // hole would show the old '7' instead of '#'.
        ASSERT_TRUE(RestoreUnderCursor());
        ASSERT_TRUE(DrawCursor());
        EXPECT_EQ(Look(10, 10, 4, 1), s.drawn) << "after " << s.advance;
    }
    EXPECT_EQ(CursorState.running, 1) << "no loop limit";

    // One loop, holding the last frame.
    ASSERT_TRUE(StartCursorAnimation(1, 1));
    // The first 100 ms reach the second frame; the next two steps would wrap in an endless
    // animation, but here the finished loop keeps "5678" on screen.
    for (int i = 0; i < 3; ++i) {
        platform::clock::AdvanceFake(100);
        ASSERT_TRUE(RestoreUnderCursor());
        ASSERT_TRUE(DrawCursor());
        EXPECT_EQ(Look(10, 10, 4, 1), Rows{"5678"}) << i;
    }
    EXPECT_EQ(CursorState.running, 0);
    EXPECT_EQ(CursorState.loopCount, 1);
}

TEST_F(QavCursorTest, ButtonBytesFollowPressHoldAndRelease) {
    using platform::input::EventType;
    EXPECT_EQ(MouseState.LeftReleased, 1);
    EXPECT_EQ(MouseState.LeftDown, 0);
    EXPECT_EQ(MouseState.RightReleased, 1);
    EXPECT_EQ(MouseState.RightDown, 0);
    // Down and Up are opposites and follow the button. Released reads 1 on a press until the
    // screen clears it, stays 0 while the button is held, and returns to 1 on release, separately
    // for left and right.
    const struct {
        const char* name;
        EventType type;
        platform::input::MouseButton button;
        bool screenTakesClick;  // the screen clears the released byte after the event, playing its sound
        uint8_t leftDown, leftUp, leftReleased, rightDown, rightUp, rightReleased;
    } steps[] = {
        {"left pressed", EventType::MouseButtonDown, platform::input::kLeft, true, 1, 0, 1, 0, 1, 1},
        {"moved while held", EventType::MouseMotion, platform::input::kLeft, false, 1, 0, 0, 0, 1, 1},
        {"right pressed too", EventType::MouseButtonDown, platform::input::kRight, true, 1, 0, 0, 1, 0, 1},
        {"left released", EventType::MouseButtonUp, platform::input::kLeft, false, 0, 1, 1, 1, 0, 0},
        {"moved, right held", EventType::MouseMotion, platform::input::kLeft, false, 0, 1, 1, 1, 0, 0},
        {"right released", EventType::MouseButtonUp, platform::input::kRight, false, 0, 1, 1, 0, 1, 1},
    };
    int x = 20;
    for (const auto& s : steps) {
        Send(s.type, x++, 30, s.button);
        EXPECT_EQ(MouseState.LeftDown, s.leftDown) << s.name;
        EXPECT_EQ(MouseState.LeftUp, s.leftUp) << s.name;
        EXPECT_EQ(MouseState.LeftReleased, s.leftReleased) << s.name;
        EXPECT_EQ(MouseState.RightDown, s.rightDown) << s.name;
        EXPECT_EQ(MouseState.RightUp, s.rightUp) << s.name;
        EXPECT_EQ(MouseState.RightReleased, s.rightReleased) << s.name;
        // Cleared after the checks, so the next step can show that holding the button does not
        // raise the byte again.
        if (s.screenTakesClick) {
            (s.button == platform::input::kLeft ? MouseState.LeftReleased : MouseState.RightReleased) = 0;
        }
    }

    // A press and its release between two frames are both seen.
    platform::input::Event down;
    down.type = EventType::MouseButtonDown;
    platform::input::Push(down);
    platform::input::Event up = down;
    up.type = EventType::MouseButtonUp;
    platform::input::Push(up);
    platform::input::Event event;
    // Poll moves the input state on by one event only. Polling both before reading would lose the
    // press.
    ASSERT_TRUE(platform::input::Poll(event));
    ReadMouse();
    EXPECT_EQ(MouseState.LeftDown, 1);
    ASSERT_TRUE(platform::input::Poll(event));
    ReadMouse();
    EXPECT_EQ(MouseState.LeftDown, 0);
}

TEST_F(QavCursorTest, PointerIsClampedAndMovesAreFlagged) {
    using platform::input::EventType;
    // Moves are judged after clamping: from x = -30 to x = -50 the pointer stays at 0, so no move
    // is flagged.
    const struct {
        int x, y;
        int32_t mouseX, mouseY;
        uint8_t moved;
    } moves[] = {
        {10, 10, 10, 10, 1},
        {-30, 10, 0, 10, 1},
        {-50, 10, 0, 10, 0},
        {5000, 9000, 1023, 767, 1},
    };
    for (const auto& m : moves) {
        // Cleared before each step, because a flag left from the step before would hide that
        // nothing moved.
        PointerMoved = 0;
        const int32_t prevX = MouseState.MouseX;
        MoveTo(m.x, m.y);
        EXPECT_EQ(MouseState.MouseX, m.mouseX) << m.x;
        EXPECT_EQ(MouseState.MouseY, m.mouseY) << m.y;
        EXPECT_EQ(MouseState.PrevMouseX, prevX) << m.x;
        EXPECT_EQ(PointerMoved, m.moved) << m.x;
    }
    PointerMoved = 0;
    Send(EventType::MouseButtonDown, 1023, 767);
    EXPECT_EQ(PointerMoved, 0) << "a press where the pointer stands is no move";

    // The start position is clamped; a mouse that is not set up reads nothing.
    ShutdownMouse();
    EXPECT_FALSE(ReadMouse());
    platform::input::Event far;
    // Polled while the mouse is shut down, so InitMouse has to pick the position up from the input
    // state and clamp it to (1023, 0).
    far.x = 4000;
    far.y = -8;
    platform::input::Push(far);
    platform::input::Poll(far);
    ASSERT_TRUE(InitMouse());
    EXPECT_EQ(MouseState.MouseX, 1023);
    EXPECT_EQ(MouseState.MouseY, 0);
}

}  // namespace
