// The patcher-launcher program.
#include "launcher/LauncherProgram.h"
#include "platform/Presenter.h"
#include "platform/SdlWindow.h"
#include "platform/TextCanvas.h"
#include "platform/TextFreeType.h"

int main(int argc, char** argv) {
    // Installed before the launcher runs, so the backend is in place for its first text.
    platform::InstallTextBackend(std::make_unique<platform::FreeTypeText>());
    sLauncherProgramOptions options;
    options.createWindow = platform::CreateSdlWindow;
    options.createPresenter = [](platform::Window& window) -> std::unique_ptr<platform::PresentTarget> {
        // A window without a native handle has nothing to present to, so it gets a null target
        // instead of a Presenter.
        if (!window.Native()) return nullptr;
        return std::make_unique<platform::Presenter>(window.Native());
    };
    return RunLauncherProgram(argc, argv, options);
}
