#pragma once
// The client program's start, in order: the player's options, the start-up files, the window named
// by the edition, the single-copy guard, the desktop check, the remembered dialog positions, the
// main object and its creation, the logo clip, then the main loop. Every failure before the main
// object exists is told on stderr and ends the program with a non-zero code; a second copy ends
// quietly with 0.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/ServiceArea.h"
#include "platform/Window.h"

class cltClient;

// What start-up read and chose, for the whole process.
struct sStartupValues {
    SI32 siProgramMode = 2;  // 1 server (refused), 2 client, others the map editor
    SI32 siScreenMode = 1;   // 1 800 x 600, 2 1024 x 768, 4 1024 x 600
    SI32 siFullScreen = 0;
    SI32 siFourth = 0;       // kept, not interpreted
    SI32 siRunMode = 4;
    UI32 uiServiceArea = 0;  // 0 when ServiceArea.txt is missing or its word unknown
    char szClassName[20] = {};
};
extern sStartupValues g_clStartupValues;

// The program root's options (callbacks: the program and the tests choose the back-ends).
struct sStartupOptions {
    // The window back-end; SDL when empty.
    platform::WindowFactory createWindow;
    // Builds the client object; `new cltClient` when empty. Null means it could not be allocated.
    std::function<cltClient*()> createClient;
    // Builds the map editor for the program modes but 1 and 2, given the run's values (its program
    // mode is 3 whatever the file said); without it those modes end with a report. Null means it
    // could not be allocated.
    std::function<cltClient*(const sStartupValues& values)> createMapEditor;
    // Ends after the start-up steps, as a closed window would, instead of running the loop.
    bool bStopBeforeLoop = false;
    // Told of the main window once it exists (the program installs its SDL cursors there).
    std::function<void(platform::Window& window)> onWindowCreated;
};

enum : int {
    STARTUP_EXIT_FAILURE = 1,
};

// A test-only setting: the front server's port instead of the usual one, so that checks running the
// real program side by side each talk to their own peer. Ignored unless a port 1 to 65535.
inline constexpr char kFrontPortVariable[] = "VARDUN_FRONT_PORT";
// The port the variable names, or fallback.
UI16 FrontPortSetting(UI16 fallback);


// The start-up logo clip, played once the window shows when the game folder holds it.
inline constexpr char kLogoClipFile[] = "Logo\\Intro.avi";

// The whole program; its exit code. The command line selects nothing.
int RunClientProgram(int argc, char** argv, const sStartupOptions& options);
