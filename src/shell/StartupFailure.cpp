#include "shell/StartupFailure.h"

#include "platform/MessageBox.h"

bool FailStartup(const char* text) {
    platform::ShowMessageBox("Error", text);
    return false;
}
