#pragma once
// The launcher's main object: the start-up checks, the update on a worker thread (the exchange with
// the patch server, the download and unpacking of each missing patch in version order, the version
// under the edition's key after each one) and the start of the client. The window reads the status;
// everything else of it runs on the main thread.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NLib/NDataTypes.h"
#include "launcher/PatchExchange.h"
#include "platform/InstanceGuard.h"

struct sLauncherSettings {
    UI32 uiServiceArea = 0;
    SI32 siRunMode = 4;
    std::string key;        // the edition's key with the run mode's suffix
    SI32 siVersion = 0;     // VERSION: the installed version
    std::string path;       // PATH: the game folder the client starts in
    std::string fileName;   // FILENAME: the client program, in PATH unless absolute
    sPatchServer server;    // ServerIP.dat's address, port 5700
};

enum class LauncherPhase {
    Idle,         // nothing asked yet
    Asking,       // the exchange with the patch server
    Downloading,  // a patch over HTTP
    Unpacking,    // a patch over the game folder
    UpToDate,     // nothing is missing: the client may start
    Failed,       // message says which patch failed and why; an update may be tried again
};

struct sLauncherStatus {
    LauncherPhase phase = LauncherPhase::Idle;
    std::string file;     // the archive being fetched (its name only)
    SI32 index = 0;       // 1-based among count
    SI32 count = 0;
    SI32 percent = 0;     // of the current patch
    SI32 version = 0;     // installed now
    std::string message;  // the failure, when phase is Failed
};

class cltLauncher {
public:
    // A test-only setting: the patch server's port instead of 5700, so that checks side by side each
    // talk to a patch server of their own. Ignored unless a port 1 to 65535.
    static constexpr char kPortVariable[] = "VARDUN_PATCH_PORT";
    static constexpr char kLogFile[] = "Config\\LauncherLog.log";

    cltLauncher() = default;
    ~cltLauncher();
    cltLauncher(const cltLauncher&) = delete;
    cltLauncher& operator=(const cltLauncher&) = delete;

    // In the game folder (the current directory): GameMode.dat, ServiceArea.txt, the edition's key
    // and ServerIP.dat; refused while another launcher of the edition or its client runs. False with
    // the message to show. With a PATH in the key, the current directory becomes that folder. Before
    // ServerIP.dat is read, a patch move that a stopped launcher left is settled (RecoverPatchMove):
    // refused, with its line, when that fails.
    bool Start(std::string* message);
    const sLauncherSettings& Settings() const { return m_settings; }
    // What the start did with a patch move left unfinished (logged too); empty when there was none.
    const std::string& RecoveryLine() const { return m_recoveryLine; }

    // Starts the update on the worker (nothing while one runs).
    void BeginUpdate();
    bool IsBusy() const { return m_busy.load(); }
    // Waits for the worker (the tests and the end of the program); false when it still runs.
    bool WaitUpdate(UI32 timeoutMs);
    sLauncherStatus GetStatus() const;

    // The client program with the launcher's own arguments; false with the reason.
    bool StartClient(const std::vector<std::string>& args, std::string* error);
    // A client of the edition holds its guard and has marked its window shown.
    bool IsClientUp() const;
    // The client started above has ended (or none was started).
    bool HasClientEnded() const;

    // The archive's name from its address (no query or fragment): what the window and the log show.
    static std::string FileNameOfAddress(const std::string& url);

private:
    void RunUpdate();
    bool UpdateOne(const sPatchEntry& patch, SI32 index, SI32 count, std::string* why);
    void SetStatus(const sLauncherStatus& status);
    void FailUpdate(const std::string& message);
    bool WriteInstalledVersion(SI32 version);
    bool RecordVersion(SI32 version, std::string* why);

    sLauncherSettings m_settings;
    std::string m_recoveryLine;
    platform::InstanceGuard m_guard;
    int m_clientPid = 0;
    std::thread m_worker;
    std::atomic<bool> m_busy{false};
    mutable std::mutex m_lock;
    sLauncherStatus m_status;
};
