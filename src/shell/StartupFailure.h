#pragma once

// The program's exit status after a failed start-up.
inline constexpr int STARTUP_FAILURE_STATUS = 1;

// A start-up step failed: shows the "Error" box with the step's one-line text; false, for the caller to
// return. A terminating signal while the box is up ends the program with the failure status.
bool FailStartup(const char* text);
