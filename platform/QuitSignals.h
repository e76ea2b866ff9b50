#pragma once
// SIGINT and SIGTERM ask the program to quit: the handler only raises a flag that the main loop
// takes once per pass. A lost display raises the same flag.
namespace platform {

void InstallQuitSignals();
// Gives both signals back their default action.
void RestoreQuitSignals();
// True once for each request raised since the last call.
bool TakeQuitSignal();
// Raises the same request from inside the program (the display went away); safe in any handler.
void RaiseQuitSignal();

}  // namespace platform
