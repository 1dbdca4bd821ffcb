#pragma once
#include "engine/QavError.h"
#include "platform/Input.h"

// Holds the system's input object (platform/media/InputSystem.h). Nothing in the game creates one; the
// game reads the mouse and keyboard through the engine's input classes.
class QAV_INPUT {
public:
    QAV_INPUT() = default;
    // Releases nothing: the object belongs to the system.
    ~QAV_INPUT() { input_ = nullptr; }

    // The instance handle is handed on to the system; 46 when it gives no input object.
    QavErrorCode Create(void* instance);
    const platform::input::State* Object() const { return input_; }

    QavErrorCode StubZero() { return QAV_OK; }
    bool StubFalse() { return false; }

private:
    const platform::input::State* input_ = nullptr;
};
