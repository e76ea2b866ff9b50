#pragma once
// SIGINT and SIGTERM ask the program to quit, SIGUSR1 for a picture of the screen: the handlers only
// raise a flag that the main loop takes once per pass. A lost display raises the quit flag.
namespace platform {

void InstallQuitSignals();
// Gives the signals back their default action.
void RestoreQuitSignals();
// True once for each request raised since the last call.
bool TakeQuitSignal();
bool TakePictureSignal();
// Raises the quit request from inside the program (the display went away); safe in any handler.
void RaiseQuitSignal();

}  // namespace platform
