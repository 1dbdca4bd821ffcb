/*
 * Shows a start-up step's error text and hands back false.
 */
#include "shell/StartupFailure.h"

#include "platform/MessageBox.h"

bool FailStartup(const char* text) {
    platform::ShowFailureBox("Error", text, STARTUP_FAILURE_STATUS);
    return false;
}
