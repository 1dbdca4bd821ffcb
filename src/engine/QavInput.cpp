/*
 * Fetches the system's input object and reports whether there was one.
 */
#include "engine/QavInput.h"

#include "platform/media/InputSystem.h"

QavErrorCode QAV_INPUT::Create(void* instance) {
    input_ = platform::inputsystem::Create(instance);
    return input_ != nullptr ? QAV_OK : QAV_ERR_DIRECTINPUT;
}
