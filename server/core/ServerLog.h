#pragma once
// The server's one log. Its faults go to Config\ErrorLog.log; its reports (the lines the client would
// show in a box) go to Config\MsgBoxError.log without the caption, cut at 255 characters. Each line
// goes through the log writer of the server given, or of the main object for none; nothing is
// written before it has one.
#include <cstdarg>

#include "NLib/NDataTypes.h"

class cltServer;

void ServerLogError(cltServer* server, const char* format, ...) NLIB_PRINTF(2, 3);
void ServerLogErrorV(cltServer* server, const char* format, va_list args);
void ServerReport(cltServer* server, const char* caption, const char* format, ...) NLIB_PRINTF(3, 4);
