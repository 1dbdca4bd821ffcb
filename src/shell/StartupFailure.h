#pragma once

// A start-up step failed: shows the "Error" box with the step's one-line text; false, for the caller to
// return.
bool FailStartup(const char* text);
