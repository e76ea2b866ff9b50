#pragma once
// Error reports and the log writer.
#include <cstdarg>
#include <mutex>
#include <string>

#include "NLib/NDataTypes.h"

// The one error report: a box in the game client (main thread only; other threads log), a line in
// Config\MsgBoxError.log in every other program mode, nothing before the main object exists.
// The text is cut at 255 characters. Returns the box's answer in the client, 0 otherwise.
int ReportError(const char* caption, const char* format, ...) NLIB_PRINTF(2, 3);

// A line in the fault log, Config\ErrorLog.log, through the main object's log writer; nothing before
// the main object has one. The server's own code writes it through server/core/ServerLog.h.
void LogErrorLine(const char* format, ...) NLIB_PRINTF(1, 2);
void LogErrorLineV(const char* format, va_list args);
// Appends the text and a line end to Config\Memory_Error.log.
void WriteMemoryErrorLog(const char* text);

// Appends "text \t MM/DD/YY \t HH:MM:SS" lines to files; any thread may log. A line that cannot be
// written is lost; the first such loss of a writer is told on the terminal (unless the error echo is
// off), so that a folder the program may not write in does not swallow its logs without a word.
class cltLog {
public:
    static constexpr size_t kTextSize = 2048;

    cltLog();
    virtual ~cltLog();

    void Write(const char* path, const char* format, ...) NLIB_PRINTF(3, 4);
    void WriteV(const char* path, const char* format, va_list args);
    // Files the line under <root>\Config\<Y>Year\<M>Month\<name>\<name>YYYYMMDD.txt; the Config
    // folder must already exist below the root.
    void WriteDated(const char* name, const char* format, ...) NLIB_PRINTF(3, 4);

    void SetLogRoot(const char* folder);

private:
    void AppendLine(const char* path);  // under m_lock

    std::mutex m_lock;
    bool m_bLossTold = false;  // a line was lost and the terminal was told (once a writer)
    char m_szText[kTextSize] = {};
    char m_szTime[128] = {};
    char m_szDate[128] = {};
    std::string m_root = ".";
};
