#pragma once
// Whether the display server went away under the program (a virtual X server ends with its
// session). Once it has, nothing may wait on it: closing a window there would wait for an answer
// that never comes, so windows, renderers and textures on it are left to the process's end.
namespace platform {

bool IsDisplayLost();
// Safe in any handler.
void MarkDisplayLost();

// While the main loop runs, a lost display asks the program to quit and the loop ends it cleanly.
// Before, during the start, the loss may come in the middle of making a window or a renderer, whose
// further requests on the dead connection would crash: the program then ends at once, with a line
// on stderr and exit code 1.
void SetDisplayLossQuitsLoop(bool loopRuns);
bool DisplayLossQuitsLoop();

}  // namespace platform
