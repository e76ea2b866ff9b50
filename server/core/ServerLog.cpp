/*
 * Error lines go to one file and reports to another through the log writer of the server given;
 * without a server, errors take the library's own error line and reports the main object's writer,
 * and a line with no writer is dropped.
 */
#include "server/core/ServerLog.h"

#include <cstdio>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "platform/CodePage.h"
#include "server/core/cltServer.h"

namespace {

constexpr const char* kErrorLog = "Config\\ErrorLog.log";
constexpr const char* kReportLog = "Config\\MsgBoxError.log";

cltLog* LogOf(cltServer* server) { return server ? MainManager<cltLog>(server) : MainManager<cltLog>(); }

}  // namespace

void ServerLogErrorV(cltServer* server, const char* format, va_list args) {
    if (!server) return LogErrorLineV(format, args);
    if (cltLog* log = MainManager<cltLog>(server)) log->WriteV(kErrorLog, format, args);
}

void ServerLogError(cltServer* server, const char* format, ...) {
    va_list args;
    va_start(args, format);
    ServerLogErrorV(server, format, args);
    va_end(args);
}

void ServerReport(cltServer* server, const char* caption, const char* format, ...) {
    (void)caption;  // the box's caption; a log line has none
    cltLog* log = LogOf(server);
    if (!log) return;
    char big[cltLog::kTextSize * 2];
    va_list args;
    va_start(args, format);
    const int n = format ? std::vsnprintf(big, sizeof big, format, args) : -1;
    va_end(args);
    // A null format or a failed one leaves the buffer without usable text, so an empty line is
    // logged.
    if (n < 0) big[0] = 0;
    char text[256];
    platform::CopyText(text, sizeof text, big);
    // The text is already formatted, so it goes through "%s"; a percent sign in it would otherwise
    // be read as a format again.
    log->Write(kReportLog, "%s", text);
}
