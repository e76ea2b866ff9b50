#pragma once
// SIGINT and SIGTERM ask the program to quit: the handler only raises a flag that the main loop
// takes once per pass.
namespace platform {

void InstallQuitSignals();
// Gives both signals back their default action.
void RestoreQuitSignals();
// True once for each request raised since the last call.
bool TakeQuitSignal();

}  // namespace platform
