#pragma once
// Opening a web address in the system's browser. The game never reads a page back, so it hands the
// address to the desktop's own opener and forgets it. Only http, https and file addresses are handed
// on (the scheme in any case); anything else (javascript:, ftp:, a bare word) is refused by every
// back-end alike. The program installs the xdg-open back-end; until then the null one refuses all.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace platform {

// True for an address that begins with "http://", "https://" or "file://" (letters in any case).
bool IsOpenableUrl(const char* address);
// True for an address on the web, "http://" or "https://" (letters in any case): what the game opens
// of addresses that come from the server or the edition's settings.
bool IsWebUrl(const char* address);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual const char* Name() const = 0;
    // Refuses what IsOpenableUrl refuses, then starts the back-end; true when the address was
    // handed on. The page itself may still fail to load: nothing reports that.
    bool Open(const char* address);

protected:
    virtual bool Launch(const char* address) = 0;
};

// The installed back-end, the null one when none is.
UrlOpener& GetUrlOpener();
// Installs a back-end (an empty pointer puts the null one back).
void InstallUrlOpener(std::unique_ptr<UrlOpener> opener);
std::unique_ptr<UrlOpener> MakeNullUrlOpener();
// Starts "xdg-open" (found on PATH) with the address as its one argument, without a shell; the
// child is reaped in the background, so a browser that stays in the foreground never blocks the game.
std::unique_ptr<UrlOpener> MakeXdgUrlOpener();

// A back-end for tests: records each address it was handed and answers as the test says.
class RecordingUrlOpener final : public UrlOpener {
public:
    const char* Name() const override { return "recording"; }
    std::vector<std::string> opened;  // addresses that passed the scheme check
    bool answer = true;

protected:
    bool Launch(const char* address) override {
        opened.emplace_back(address);
        return answer;
    }
};

}  // namespace platform
