#pragma once
// The launcher program's run: the start-up checks, the window and its loop while the update runs,
// and the start of the client once the game is up to date. The program installs the window's and
// the picture's back-ends.
#include <functional>
#include <memory>

#include "platform/PresentTarget.h"
#include "platform/Window.h"

struct sLauncherProgramOptions {
    platform::WindowFactory createWindow;
    std::function<std::unique_ptr<platform::PresentTarget>(platform::Window& window)> createPresenter;
};

enum : int {
    LAUNCHER_EXIT_OK = 0,          // the client was started, or the player quit
    LAUNCHER_EXIT_REFUSED = 1,     // the start-up checks refused
    LAUNCHER_EXIT_NO_CLIENT = 2,   // up to date, but the client could not be started
    LAUNCHER_EXIT_NO_WINDOW = 3,
};

int RunLauncherProgram(int argc, char** argv, const sLauncherProgramOptions& options);
