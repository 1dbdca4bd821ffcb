#pragma once
#include "platform/Input.h"

// The system's input object as the engine's input holder takes it: here the platform's input state
// (platform/Input.h), which always exists. Tests install a creator that refuses.
namespace platform::inputsystem {

using Creator = const input::State* (*)(void* instance);

// The input object, or nullptr when the system has none.
const input::State* Create(void* instance);
// nullptr restores the system's creator.
void InstallCreator(Creator creator);

}  // namespace platform::inputsystem
