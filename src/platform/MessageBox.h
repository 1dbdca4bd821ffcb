#pragma once
#include <string>
#include <vector>

// Message boxes with a caption, one line of text and an OK button. With a window open (or a display to show
// one on) a real dialog appears; headless, the message is recorded for tests and printed on stderr.
namespace platform {

struct ShownMessage {
    std::string caption;
    std::string text;
};

void ShowMessageBox(const char* caption, const char* text);
// Shows the box of a failure that ends the program. The dialog's own loop does not see a terminating signal
// (SIGTERM, SIGINT, SIGHUP), so while it is up such a signal ends the process at once with `exitStatus`.
void ShowFailureBox(const char* caption, const char* text, int exitStatus);
const std::vector<ShownMessage>& ShownMessages();
void ClearShownMessages();
// Headless mode: never open a dialog, only record and print.
void SetMessageBoxesHeadless(bool headless);

}  // namespace platform
