#include "launcher/cltLauncher.h"

#include <cstdlib>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NRegistry.h"
#include "NLib/NStartupFiles.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "launcher/PatchApply.h"
#include "launcher/PatchDownload.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace {

constexpr size_t kKeyChars = 127;

UI16 PortSetting(UI16 fallback) {
    const char* text = std::getenv(cltLauncher::kPortVariable);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long port = std::strtoul(text, &end, 10);
    return *end == 0 && port >= 1 && port <= 65535 ? static_cast<UI16>(port) : fallback;
}

// A text value of the key: the bytes up to the first NUL.
bool ReadKeyText(const std::string& key, const char* name, std::string& out) {
    NRegistry reg;
    if (!reg.Create(platform::KeyRoot::CurrentUser, key.c_str(), NREGISTRY_KEY_READ)) return false;
    char text[NRegistry::PATH_SIZE * 4] = {};
    size_t length = 0;
    if (!reg.ReadValue(name, text, sizeof text - 1, &length)) return false;
    out.assign(text, strnlen(text, length));
    return true;
}

void Log(const std::string& text) {
    platform::MakeDirectory("Config");
    cltLog log;
    log.Write(cltLauncher::kLogFile, "%s", text.c_str());
}

}  // namespace

cltLauncher::~cltLauncher() {
    if (m_worker.joinable()) m_worker.join();
}

bool cltLauncher::Start(std::string* message) {
    auto refuse = [message](const std::string& text) {
        if (message) *message = text;
        return false;
    };
    SI32 programMode = 2, screenMode = 1, fullScreen = 0, fourth = 0, runMode = 4;
    if (!ReadGameMode(programMode, screenMode, fullScreen, fourth, runMode)) return refuse("No <GameMode.dat> file");
    UI32 area = 0;
    if (!ReadServiceArea(area, fullScreen) || area == 0)
        return refuse("ServiceArea.txt names no edition (SERVICEAREA_KOREA and the like)");
    m_settings.uiServiceArea = area;
    m_settings.siRunMode = runMode;
    m_settings.key = std::string(GetEditionRegistryKey(area)) + GetRunModeKeySuffix(runMode);
    if (m_settings.key.size() > kKeyChars) m_settings.key.resize(kKeyChars);

    if (m_guard.Acquire("VardunRun " + m_settings.key) == platform::InstanceGuard::Result::Taken)
        return refuse("The launcher is already running.");
    // every running client holds its guard, alone or shared with other copies of a developer's
    // machine (Config/master.dat)
    {
        platform::InstanceGuard client;
        if (client.Acquire(GetWindowClassName(area, PROGRAMMODE_CLIENT)) == platform::InstanceGuard::Result::Taken) {
            m_guard.Release();
            return refuse("The game is running. Close it before updating.");
        }
    }

    {
        NRegistry reg;
        UI32 version = 0;
        if (reg.Create(platform::KeyRoot::CurrentUser, m_settings.key.c_str(), NREGISTRY_KEY_READ) &&
            reg.ReadDword("VERSION", version))
            m_settings.siVersion = static_cast<SI32>(version);
    }
    ReadKeyText(m_settings.key, "PATH", m_settings.path);
    ReadKeyText(m_settings.key, "FILENAME", m_settings.fileName);
    if (m_settings.fileName.empty()) {
        m_guard.Release();
        return refuse("The edition's key names no client program (FILENAME).");
    }
    if (!m_settings.path.empty()) {
        if (!platform::IsDirectory(m_settings.path) || !platform::SetCurrentDirectory(m_settings.path)) {
            m_guard.Release();
            return refuse("The game folder " + m_settings.path + " (PATH) cannot be opened.");
        }
        platform::ForgetDirectoryCache();
    }
    // a launcher stopped while it moved a patch into place: the folder is made whole first
    m_recoveryLine.clear();
    const PatchRecovery recovery = RecoverPatchMove(
        [this](SI32 version, std::string* why) {
            if (!RecordVersion(version, why)) return false;
            m_settings.siVersion = version;
            return true;
        },
        &m_recoveryLine);
    if (!m_recoveryLine.empty()) Log(m_recoveryLine);
    if (recovery == PatchRecovery::Failed) {
        m_guard.Release();
        return refuse(m_recoveryLine);
    }
    char host[kServerIPWordMax + 1] = {};
    if (!ReadServerIPWord(host, sizeof host) || !host[0]) {
        m_guard.Release();
        return refuse("No <ServerIP.dat> file");
    }
    m_settings.server.host = host;
    m_settings.server.port = PortSetting(kPatchServerPort);
    std::lock_guard<std::mutex> l(m_lock);
    m_status.version = m_settings.siVersion;
    return true;
}

void cltLauncher::BeginUpdate() {
    if (m_busy.exchange(true)) return;
    if (m_worker.joinable()) m_worker.join();
    {
        std::lock_guard<std::mutex> l(m_lock);
        const SI32 version = m_status.version;
        m_status = sLauncherStatus();
        m_status.phase = LauncherPhase::Asking;
        m_status.version = version;
    }
    m_worker = std::thread([this] {
        RunUpdate();
        m_busy = false;
    });
}

bool cltLauncher::WaitUpdate(UI32 timeoutMs) {
    const UI32 start = platform::GetMilliseconds();
    while (m_busy.load()) {
        if (platform::GetMilliseconds() - start >= timeoutMs) return false;
        platform::SleepMs(5);
    }
    if (m_worker.joinable()) m_worker.join();
    return true;
}

sLauncherStatus cltLauncher::GetStatus() const {
    std::lock_guard<std::mutex> l(m_lock);
    return m_status;
}

void cltLauncher::SetStatus(const sLauncherStatus& status) {
    std::lock_guard<std::mutex> l(m_lock);
    m_status = status;
}

void cltLauncher::FailUpdate(const std::string& message) {
    Log(message);
    std::lock_guard<std::mutex> l(m_lock);
    m_status.phase = LauncherPhase::Failed;
    m_status.message = message;
}

void cltLauncher::RunUpdate() {
    std::vector<sPatchEntry> patches;
    std::string why;
    const SI32 installed = GetStatus().version;
    if (!AskPatchServer(m_settings.server, installed, patches, &why)) {
        FailUpdate("The patch server could not be asked: " + why);
        return;
    }
    const SI32 count = static_cast<SI32>(patches.size());
    for (SI32 i = 0; i < count; ++i) {
        const sPatchEntry& patch = patches[static_cast<size_t>(i)];
        if (!UpdateOne(patch, i + 1, count, &why)) {
            FailUpdate("Patch " + std::to_string(patch.siVersion) + " (" + FileNameOfAddress(patch.url) +
                       ") failed: " + why);
            return;
        }
    }
    std::lock_guard<std::mutex> l(m_lock);
    m_status.phase = LauncherPhase::UpToDate;
    m_status.file.clear();
}

bool cltLauncher::UpdateOne(const sPatchEntry& patch, SI32 index, SI32 count, std::string* why) {
    sLauncherStatus s = GetStatus();
    s.phase = LauncherPhase::Downloading;
    s.file = FileNameOfAddress(patch.url);
    s.index = index;
    s.count = count;
    s.percent = 0;
    SetStatus(s);
    if (!platform::MakeDirectory(kDownloadFolder)) {
        *why = "the download folder cannot be made";
        return false;
    }
    const std::string zip = std::string(kDownloadFolder) + "\\" + std::to_string(patch.siVersion) + ".zip";
    const bool fetched = DownloadPatch(
        patch, zip,
        [this, size = patch.uiSize](UI32 received) {
            std::lock_guard<std::mutex> l(m_lock);
            m_status.percent = static_cast<SI32>(static_cast<UI64>(received) * 100 / size);
        },
        why);
    if (!fetched) return false;
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_status.phase = LauncherPhase::Unpacking;
        m_status.percent = 100;
    }
    const bool applied =
        ApplyPatch(zip, patch.siVersion, [this](SI32 version, std::string* reason) { return RecordVersion(version, reason); }, why);
    platform::RemoveFile(zip);
    return applied;
}

bool cltLauncher::RecordVersion(SI32 version, std::string* why) {
    if (!WriteInstalledVersion(version)) {
        if (why) *why = "its version could not be written under the edition's key";
        return false;
    }
    std::lock_guard<std::mutex> l(m_lock);
    m_status.version = version;
    return true;
}

bool cltLauncher::WriteInstalledVersion(SI32 version) {
    NRegistry reg;
    return reg.Create(platform::KeyRoot::CurrentUser, m_settings.key.c_str(), NREGISTRY_KEY_ALL_ACCESS) &&
           reg.WriteDword("VERSION", static_cast<UI32>(version));
}

bool cltLauncher::StartClient(const std::vector<std::string>& args, std::string* error) {
    const std::string folder = platform::GetCurrentDirectory();
    const std::string& name = m_settings.fileName;
    const std::string file = !name.empty() && name[0] == '/' ? name : platform::ResolvePath(name);
    if (!platform::StartProgram(file, args, folder, error, &m_clientPid)) {
        if (error) Log("The client could not be started: " + *error);
        return false;
    }
    m_guard.Release();
    return true;
}

bool cltLauncher::IsClientUp() const {
    const char* name = GetWindowClassName(m_settings.uiServiceArea, PROGRAMMODE_CLIENT);
    platform::InstanceGuard client;
    return client.Acquire(name) == platform::InstanceGuard::Result::Taken &&
           platform::InstanceGuard::IsWindowShown(name);
}

bool cltLauncher::HasClientEnded() const { return platform::HasProgramEnded(m_clientPid); }

std::string cltLauncher::FileNameOfAddress(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}
