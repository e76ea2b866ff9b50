#pragma once
// Where error reports end up. A program with a window installs a box (it shows and waits on the
// main thread only); without one, reports are recorded and written to stderr and never block.
#include <functional>
#include <string>
#include <vector>

namespace platform {

using ErrorBox = std::function<int(const char* caption, const char* text)>;

// Installs (or with an empty function removes) the box of a windowed program.
void SetErrorBox(ErrorBox box);
// The box installed now (empty when none).
ErrorBox GetErrorBox();
// Shows the report in the box when one is installed and this is the main thread; otherwise records
// it. Returns the box's answer, or 1 (OK) when recorded.
int ShowError(const char* caption, const char* text);

struct ErrorRecord {
    std::string caption;
    std::string text;
};
// The reports recorded so far (at most the last 1,000), oldest first; the list is emptied.
std::vector<ErrorRecord> TakeRecordedErrors();
void SetErrorEcho(bool toStderr);  // tests turn the stderr copy off
bool GetErrorEcho();

// A failure before the main object exists: stderr, then the caller ends with a non-zero code.
void ReportStartupFailure(const char* text);

// The debugger's output: the program's trace lines go to the installed sink; without one (as with no
// debugger attached) they are dropped.
using DebugSink = std::function<void(const char* text)>;
void SetDebugSink(DebugSink sink);
void WriteDebugOutput(const char* text);

// The thread that calls this first (or again) is the main thread.
void MarkMainThread();
bool IsMainThread();

}  // namespace platform
