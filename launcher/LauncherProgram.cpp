/*
 * Runs one launcher session from the start-up checks to the exit code. A single loop takes window
 * messages, then reads a snapshot of the update's status from the launcher, and has the dialog
 * redraw its picture only when that snapshot differs from the last one drawn. The update is begun
 * before the loop and is followed by polling alone. Once it ends up to date the loop starts the
 * client and leaves, while a failed update keeps it running so that the player can try again or
 * quit.
 */
#include "launcher/LauncherProgram.h"

#include <string>
#include <vector>

#include "launcher/CLauncherDlg.h"
#include "launcher/PatchFiles.h"
#include "launcher/cltLauncher.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/UiMsg.h"

namespace {

constexpr char kCaption[] = "VardunRun";
constexpr uint32_t kFrameWaitMs = 30;
constexpr uint32_t kClientWindowWaitMs = 60000;

// Decides whether the picture is redrawn, so a status field that the dialog draws has to be
// compared here too, or a change in it alone would not show.
bool SameStatus(const sLauncherStatus& a, const sLauncherStatus& b) {
    return a.phase == b.phase && a.file == b.file && a.index == b.index && a.count == b.count &&
           a.percent == b.percent && a.version == b.version && a.message == b.message;
}

void Present(platform::PresentTarget* target, const CLauncherDlg& dlg) {
    if (!target) return;
    // The second value is the length of a row in bytes: 640 pixels of 16 bits make 1280.
    platform::PresentCopy copy{dlg.Pixels().data(), CLauncherDlg::kWidth * 2, 0, 0, CLauncherDlg::kWidth,
                               CLauncherDlg::kHeight};
    target->Present(&copy, 1);
}

// The launcher's window stays, its picture shown again when asked, until the client's first window
// is on screen, the client ended, the player closed this window or the wait is over.
void WaitForClientWindow(cltLauncher& launcher, platform::Window& window, platform::PresentTarget* target,
                         const CLauncherDlg& dlg) {
    const uint32_t start = platform::GetMilliseconds();
    while (!launcher.IsClientUp() && !launcher.HasClientEnded() &&
           platform::GetMilliseconds() - start < kClientWindowWaitMs) {
        platform::UiMsg msg;
        while (window.Peek(msg)) {
            if (msg.code == platform::WM_CLOSE || msg.code == platform::WM_QUIT) return;
            if (msg.code == platform::WM_PAINT) Present(target, dlg);
        }
        window.WaitReady(kFrameWaitMs);
    }
}

}  // namespace

int RunLauncherProgram(int argc, char** argv, const sLauncherProgramOptions& options) {
    platform::MarkMainThread();
    // Drops the program's own name: argc 3 passes on argv[1] and argv[2], and argc 0 gives an
    // empty list.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    cltLauncher launcher;
    std::string message;
    if (!launcher.Start(&message)) {
        platform::ReportStartupFailure(message.c_str());
        return LAUNCHER_EXIT_REFUSED;
    }
    // the window's files; what the start did with an interrupted update heads the notes
    auto files = [&launcher] {
        // Loaded anew on each call, so the recovery line has to be put in front again after a
        // reload.
        sPatchFiles f = LoadPatchFiles(launcher.Settings().uiServiceArea);
        if (!launcher.RecoveryLine().empty()) f.notes.insert(f.notes.begin(), launcher.RecoveryLine());
        return f;
    };
    CLauncherDlg dlg(files());

    platform::WindowDesc desc;
    desc.title = kCaption;
    desc.width = CLauncherDlg::kWidth;
    desc.height = CLauncherDlg::kHeight;
    desc.shown = true;
    std::string error;
    std::unique_ptr<platform::Window> window = options.createWindow ? options.createWindow(desc, &error) : nullptr;
    if (!window) {
        platform::ReportStartupFailure(("The launcher's window could not be opened: " + error).c_str());
        return LAUNCHER_EXIT_NO_WINDOW;
    }
    std::unique_ptr<platform::PresentTarget> target =
        options.createPresenter ? options.createPresenter(*window) : nullptr;
    // A presenter that does not open is dropped and the run goes on without a picture, since
    // Present accepts null.
    if (target && !target->Open(CLauncherDlg::kWidth, CLauncherDlg::kHeight, false)) target.reset();
    window->Show();

    dlg.OpenWebViews();
    launcher.BeginUpdate();
    sLauncherStatus shown;
    bool drawn = false;
    bool reloaded = false;
    int code = LAUNCHER_EXIT_OK;
    for (bool running = true; running;) {
        platform::UiMsg msg;
        while (running && window->Peek(msg)) {
            switch (msg.code) {
                case platform::WM_CLOSE:
                case platform::WM_QUIT: running = false; break;
                // a picture shown before the window was on screen is lost: show it again
                case platform::WM_PAINT:
                    if (drawn) Present(target.get(), dlg);
                    break;
                case platform::WM_LBUTTONUP: {
                    // Start acts only after a failure, as a retry; clearing reloaded lets the
                    // files be read again after the new attempt.
                    const sLauncherStatus s = launcher.GetStatus();
                    const CLauncherDlg::Action a = dlg.Click(platform::PointX(msg.lParam), platform::PointY(msg.lParam));
                    if (a == CLauncherDlg::Action::Quit) running = false;
                    else if (a == CLauncherDlg::Action::Start && s.phase == LauncherPhase::Failed) {
                        launcher.BeginUpdate();
                        reloaded = false;
                    }
                    break;
                }
                default: break;
            }
        }
        if (!running) break;
        const sLauncherStatus s = launcher.GetStatus();
        // The phase alone is not enough: reloading and starting the client also wait until the
        // launcher is no longer busy.
        const bool finished = (s.phase == LauncherPhase::UpToDate || s.phase == LauncherPhase::Failed) && !launcher.IsBusy();
        // the patches may have brought new notes and texts: read once the update has let go of the folder
        if (finished && !reloaded && s.version != launcher.Settings().siVersion) {
            platform::ForgetDirectoryCache();
            dlg.Reload(files());
            reloaded = true;
            // Forces a redraw in this same pass, even if the status is unchanged, so the new texts
            // are shown before the client starts.
            drawn = false;
        }
        if (!drawn || !SameStatus(s, shown)) {
            dlg.Draw(s);
            Present(target.get(), dlg);
            shown = s;
            drawn = true;
        }
        if (s.phase == LauncherPhase::UpToDate && finished) {
            if (!launcher.StartClient(args, &error)) {
                platform::ReportStartupFailure(("The game could not be started: " + error).c_str());
                code = LAUNCHER_EXIT_NO_CLIENT;
            } else {
                WaitForClientWindow(launcher, *window, target.get(), dlg);
            }
            break;
        }
        window->WaitReady(kFrameWaitMs);
    }
    // a patch being moved into place is finished before the program ends
    window->Hide();
    // Has no upper limit: it repeats until the update reports its end, also after the player quits
    // in the middle of one.
    while (!launcher.WaitUpdate(1000)) {}
    // The presenter was made from the window, so it is closed before the window is destroyed.
    if (target) target->Close();
    window->Destroy();
    return code;
}
