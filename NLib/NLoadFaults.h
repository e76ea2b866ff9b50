#pragma once
// What a start could not load. While a program watches its start, the readers note every file that
// is there but cannot be read, has no data, or ends inside a row, and the loaders note a table that
// holds fewer rows than it needs; each error report made meanwhile is noted too (caption and text).
// The game server watches its start and ends it when anything was noted, so that it never runs
// half-loaded; nothing is noted while no one watches.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

// Starts the watch (forgetting what an earlier one noted) or ends it.
void WatchLoadFaults(bool on);
bool IsWatchingLoadFaults();

// A fault of the file: "<file>: row <row>: <what>", or "<file>: <what>" for row 0 (the file as a
// whole). A null or empty file name stands for a table that came from memory.
void NoteLoadFault(const char* file, SI32 row, const char* format, ...) NLIB_PRINTF(3, 4);
// An error report made while the watch is on: "[caption] text".
void NoteReportFault(const char* caption, const char* text);

// The lines noted since the watch started, oldest first, each once: at most kMaxLoadFaultLines are
// kept; the count of all of them goes to *total when given. The list is emptied.
inline constexpr size_t kMaxLoadFaultLines = 100;
std::vector<std::string> TakeLoadFaults(size_t* total = nullptr);
