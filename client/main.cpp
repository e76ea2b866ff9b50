// The game client program.
#include "client/ClientMedia.h"
#include "client/StartUp.h"
#include "platform/SdlWindow.h"

int main(int argc, char** argv) {
    // The outputs go in before RunClientProgram, so the start-up code already finds them
    // installed.
    InstallClientMediaOutputs();
    sStartupOptions options;
    options.createWindow = platform::CreateSdlWindow;
    return RunClientProgram(argc, argv, options);
}
