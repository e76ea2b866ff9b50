// The game client program.
#include "client/media/ClientMedia.h"
#include "client/media/ClientSound.h"
#include "client/media/ClientText.h"
#include "client/StartUp.h"
#include "platform/Cursor.h"
#include "platform/CursorSdl.h"
#include "platform/SdlWindow.h"
#include "programs/vardun/ClientRoot.h"

int main(int argc, char** argv) {
    RegisterClientProgram();
    InstallClientMediaOutputs();
    InstallClientAudio();
    InstallClientText();
    // Static, so the captureless lambda below can name it and it outlives the window callback.
    static platform::SdlCursorDevice cursors;
    sStartupOptions options;
    options.createWindow = platform::CreateSdlWindow;
    options.createMapEditor = &MakeProgramMapEditor;
    // the cursors need SDL's video, which the window starts
    options.onWindowCreated = [](platform::Window&) { platform::SetCursorDevice(&cursors); };
    const int code = RunClientProgram(argc, argv, options);
    // Detaches the device before main returns, so the platform layer holds no pointer to it once
    // statics are destroyed.
    platform::SetCursorDevice(nullptr);
    return code;
}
