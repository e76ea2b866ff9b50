/*
 * Formats printf-style text into bounded buffers and sends it to a message box or appends it to
 * log files. ReportError and the LogErrorLine pair reach the log writer through the main object
 * and drop the text when there is no writer. Write, WriteV and WriteDated each hold m_lock while
 * they format into the shared m_szText and call AppendLine, which opens, stamps, writes and closes
 * the file for that single line. WriteMemoryErrorLog bypasses all of this and writes its file
 * directly.
 */
#include "NLib/NLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NLoadFaults.h"
#include "NLib/cltCommonLogic.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/SystemTime.h"
#include "platform/Terminal.h"

namespace {

// Formats into dst (dstSize bytes), cut without splitting a double-byte character.
void FormatCut(char* dst, size_t dstSize, const char* format, va_list args) {
    // Twice the largest dst used here: if vsnprintf splits a character at its own cut, that lies
    // beyond the part CopyText keeps.
    char big[cltLog::kTextSize * 2];
    // the caller's own format, forwarded with its arguments
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int n = std::vsnprintf(big, sizeof big, format ? format : "", args);
#pragma GCC diagnostic pop
    // After a formatting error the contents of big are unspecified, so the text becomes empty.
    if (n < 0) big[0] = 0;
    platform::CopyText(dst, dstSize, big);
}

}  // namespace

int ReportError(const char* caption, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    FormatCut(text, sizeof text, format, args);
    va_end(args);

    cltCommonLogic* main = pclClient;
    if (!main) return 0;
    // Runs in every program mode, before the choice between box and log.
    NoteReportFault(caption, text);
    if (main->siProgramMode == PROGRAMMODE_CLIENT) {
        int answer = platform::ShowError(caption, text);
        if (platform::IsMainThread()) return answer;
        // a worker thread never waits on a box: its report goes to the log as well
    }
    // the line keeps the box's caption: many reports name their table only there
    if (MainManager<cltLog>(main))
        MainManager<cltLog>(main)->Write("Config\\MsgBoxError.log", "[%s] %s", caption ? caption : "", text);
    return 0;
}

void LogErrorLineV(const char* format, va_list args) {
    // Uses up args; the caller keeps the va_start and va_end pair.
    if (cltLog* log = MainManager<cltLog>()) log->WriteV("Config\\ErrorLog.log", format, args);
}

void LogErrorLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogErrorLineV(format, args);
    va_end(args);
}

// Needs neither the main object nor a cltLog, so it also works before they exist; the line carries
// no date or time.
void WriteMemoryErrorLog(const char* text) {
    FILE* f = platform::OpenFile("Config\\Memory_Error.log", "a");
    if (!f) return;
    std::fprintf(f, "%s\n", text ? text : "");
    std::fclose(f);
}

cltLog::cltLog() = default;
cltLog::~cltLog() = default;

void cltLog::SetLogRoot(const char* folder) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Only WriteDated builds on this root; Write and WriteV use their path as given.
    m_root = (folder && *folder) ? folder : ".";
}

void cltLog::Write(const char* path, const char* format, ...) {
    va_list args;
    va_start(args, format);
    WriteV(path, format, args);
    va_end(args);
}

void cltLog::WriteV(const char* path, const char* format, va_list args) {
    // Held until the line is on file, because another thread would overwrite m_szText. The mutex
    // is not recursive, so code under it must call AppendLine, not Write.
    std::lock_guard<std::mutex> lock(m_lock);
    FormatCut(m_szText, sizeof m_szText, format, args);
    AppendLine(path);
}

void cltLog::WriteDated(const char* name, const char* format, ...) {
    std::lock_guard<std::mutex> lock(m_lock);
    va_list args;
    va_start(args, format);
    FormatCut(m_szText, sizeof m_szText, format, args);
    va_end(args);
    if (!name) return;

    platform::SYSTEMTIME now;
    platform::GetLocalTime(&now);
    char folder[1024];
    std::snprintf(folder, sizeof folder, "%s\\Config\\%dYear", m_root.c_str(), now.wYear);
    // Parents are made before children. Results are not looked at here: a missing folder shows up
    // when AppendLine fails to open the file.
    platform::MakeDirectory(folder);
    size_t len = std::strlen(folder);
    std::snprintf(folder + len, sizeof folder - len, "\\%dMonth", now.wMonth);
    platform::MakeDirectory(folder);
    len = std::strlen(folder);
    std::snprintf(folder + len, sizeof folder - len, "\\%s", name);
    platform::MakeDirectory(folder);

    char path[1400];
    // The file name pads what the folder does not: month 3 gives 3Month but 03 in the name.
    std::snprintf(path, sizeof path, "%s\\%s%04d%02d%02d.txt", folder, name, now.wYear, now.wMonth, now.wDay);
    AppendLine(path);
}

void cltLog::AppendLine(const char* path) {
    if (!path) return;
    FILE* f = platform::OpenFile(path, "a");
    if (!f) {
        // the line is lost, as with any unwritable log; the terminal hears of it once
        const int error = errno;
        if (!m_bLossTold && platform::GetErrorEcho())
            platform::WriteToTerminal(stderr, std::string("the log ") + path + " cannot be written (" + std::strerror(error) +
                                                  "): its lines and those of any other log that cannot be written are lost (told once)\n");
        // Set even when the echo is off, so switching the echo on later does not bring the message
        // for this writer.
        m_bLossTold = true;
        return;
    }
    platform::SYSTEMTIME now;
    platform::GetLocalTime(&now);
    std::snprintf(m_szDate, sizeof m_szDate, "%02d/%02d/%02d", now.wMonth, now.wDay, now.wYear % 100);
    std::snprintf(m_szTime, sizeof m_szTime, "%02d:%02d:%02d", now.wHour, now.wMinute, now.wSecond);
    std::fprintf(f, "%s \t %s \t %s\n", m_szText, m_szDate, m_szTime);
    std::fclose(f);
}
