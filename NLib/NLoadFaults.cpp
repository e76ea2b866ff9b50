/*
 * Collects fault lines under a lock while a watch is on, and hands them over in one call. Both
 * note functions build their text and pass it to Keep, which drops repeats; the atomic flag lets
 * them return early without taking the lock.
 */
#include "NLib/NLoadFaults.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace {

std::atomic<bool> g_watching{false};
std::mutex g_lock;
std::vector<std::string> g_lines;
std::set<std::string> g_seen;  // a table read twice, or a text asked for again, counts once

void Keep(std::string line) {
    std::lock_guard<std::mutex> lock(g_lock);
    // The flag is read again under the lock since the watch may have ended after the caller's
    // check. The set takes lines beyond the cap too: 130 different ones give 100 kept and a total
    // of 130.
    if (!g_watching.load() || !g_seen.insert(line).second) return;
    if (g_lines.size() < kMaxLoadFaultLines) g_lines.push_back(std::move(line));
}

}  // namespace

void WatchLoadFaults(bool on) {
    std::lock_guard<std::mutex> lock(g_lock);
    if (on) {
        g_lines.clear();
        g_seen.clear();
    }
    g_watching = on;
}

bool IsWatchingLoadFaults() { return g_watching.load(); }

void NoteLoadFault(const char* file, SI32 row, const char* format, ...) {
    if (!g_watching.load()) return;
    char what[512];
    va_list args;
    va_start(args, format);
    what[0] = 0;
    if (format && std::vsnprintf(what, sizeof what, format, args) < 0) what[0] = 0;
    va_end(args);
    std::string line = file && *file ? file : "a table in memory";
    if (row > 0) line += ": row " + std::to_string(row);
    Keep(line + ": " + what);
}

void NoteReportFault(const char* caption, const char* text) {
    if (!g_watching.load()) return;
    Keep(std::string("[") + (caption ? caption : "") + "] " + (text ? text : ""));
}

std::vector<std::string> TakeLoadFaults(size_t* total) {
    std::lock_guard<std::mutex> lock(g_lock);
    if (total) *total = g_seen.size();
    std::vector<std::string> out;
    out.swap(g_lines);
    g_seen.clear();
    return out;
}
