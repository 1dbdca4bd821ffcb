/*
 * Returns the platform's input state, or whatever the installed creator answers, nullptr included;
 * only a creator sees instance.
 */
#include "platform/media/InputSystem.h"

namespace platform::inputsystem {
namespace {
Creator installed = nullptr;
}

const input::State* Create(void* instance) { return installed != nullptr ? installed(instance) : &input::Current(); }
void InstallCreator(Creator creator) { installed = creator; }

}  // namespace platform::inputsystem
