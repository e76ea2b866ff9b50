#pragma once
// Whether the display server went away under the program (a virtual X server ends with its
// session). Once it has, nothing may wait on it: closing a window there would wait for an answer
// that never comes, so windows, renderers and textures on it are left to the process's end.
namespace platform {

bool IsDisplayLost();
// Safe in any handler.
void MarkDisplayLost();

}  // namespace platform
