/*
 * Gives results as plain numbers, 0 for success and a distinct one for each failure, with a
 * compile-time test for membership. Because the code type is only another name for uint32_t, the
 * compiler accepts any number as a code, and QavIsKnownCode is what tells a listed one from
 * another. The enum and that function's switch hold the same list, so a new code has to go into
 * both.
 */
#pragma once
#include <cstdint>

// The engine's one list of result codes. The numbers are fixed (callers test some of them) and the list has
// gaps on purpose.
using QavErrorCode = uint32_t;

// Unnamed and unscoped, so the codes are used without a prefix and convert to QavErrorCode without
// a cast.
enum : QavErrorCode {
    QAV_OK = 0,
    QAV_ERR_FILE = 1,
    QAV_ERR_MEMORY = 2,
    QAV_ERR_NOT_OPEN = 4,
    QAV_ERR_ARGUMENT = 5,
    QAV_ERR_VIDMEM_QUERY = 6,
    QAV_ERR_DIRECTDRAW = 7,
    QAV_ERR_MODE = 8,
    QAV_ERR_PRIMARY = 9,
    QAV_ERR_BACKBUFFER = 10,
    QAV_ERR_KEY_SURFACE = 11,
    QAV_ERR_SURFACE = 12,
    QAV_ERR_HAS_SURFACE = 13,
    QAV_ERR_VIDEO_SURFACE = 14,
    QAV_ERR_NO_GAMMA = 16,
    QAV_ERR_LOCK = 17,
    QAV_ERR_PIXEL_FORMAT = 18,
    QAV_ERR_FLIP = 19,
    QAV_ERR_ENTRY = 20,
    QAV_ERR_NO_SOURCE = 21,
    QAV_ERR_NO_TARGET = 22,
    QAV_ERR_LOST = 25,
    QAV_ERR_DESKTOP_DEPTH = 26,
    QAV_ERR_KEY = 27,
    QAV_ERR_BLIT = 30,
    QAV_ERR_INDEX = 32,
    QAV_ERR_NO_SRC_KEY = 33,
    QAV_ERR_NO_DEST_KEY = 34,
    QAV_ERR_NO_RELOAD = 36,
    QAV_ERR_DEVICE = 39,
    QAV_ERR_AUDIO_NOT_OPEN = 40,
    QAV_ERR_SOUND_BUFFER = 41,
    QAV_ERR_PLAYING = 42,
    QAV_ERR_WAVE = 43,
    QAV_ERR_CD_PLAY = 44,
    QAV_ERR_DIRECTINPUT = 46,
    QAV_ERR_STORAGE = 49,
    QAV_ERR_EMPTY = 50,
};

// True for every code in the list above; tests use it to check that no operation invents a code.
constexpr bool QavIsKnownCode(QavErrorCode code) {
    // A range test would not do because of the gaps: 3 and 15 lie between listed codes and must
    // give false. Two codes with the same number would stop the compilation here as a duplicate
    // case.
    switch (code) {
        case QAV_OK: case QAV_ERR_FILE: case QAV_ERR_MEMORY: case QAV_ERR_NOT_OPEN: case QAV_ERR_ARGUMENT:
        case QAV_ERR_VIDMEM_QUERY: case QAV_ERR_DIRECTDRAW: case QAV_ERR_MODE: case QAV_ERR_PRIMARY:
        case QAV_ERR_BACKBUFFER: case QAV_ERR_KEY_SURFACE: case QAV_ERR_SURFACE: case QAV_ERR_HAS_SURFACE:
        case QAV_ERR_VIDEO_SURFACE: case QAV_ERR_NO_GAMMA: case QAV_ERR_LOCK: case QAV_ERR_PIXEL_FORMAT:
        case QAV_ERR_FLIP: case QAV_ERR_ENTRY: case QAV_ERR_NO_SOURCE: case QAV_ERR_NO_TARGET: case QAV_ERR_LOST:
        case QAV_ERR_DESKTOP_DEPTH: case QAV_ERR_KEY: case QAV_ERR_BLIT: case QAV_ERR_INDEX:
        case QAV_ERR_NO_SRC_KEY: case QAV_ERR_NO_DEST_KEY: case QAV_ERR_NO_RELOAD: case QAV_ERR_DEVICE:
        case QAV_ERR_AUDIO_NOT_OPEN: case QAV_ERR_SOUND_BUFFER: case QAV_ERR_PLAYING: case QAV_ERR_WAVE:
        case QAV_ERR_CD_PLAY: case QAV_ERR_DIRECTINPUT: case QAV_ERR_STORAGE: case QAV_ERR_EMPTY:
            return true;
        default:
            return false;
    }
}
