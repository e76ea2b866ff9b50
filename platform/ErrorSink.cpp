/*
 * Routes error reports either to an installed box or to a bounded list with an optional stderr
 * copy, and passes debug text to an optional sink. One mutex guards the box, the list, the echo
 * flag and the sink. Installed functions are copied under it and called after it is released.
 */
#include "platform/ErrorSink.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/Terminal.h"

namespace platform {
namespace {

std::mutex g_lock;
ErrorBox g_box;
std::deque<ErrorRecord> g_records;
bool g_echo = true;
DebugSink g_debugSink;
std::thread::id g_mainThread = std::this_thread::get_id();  // the thread that loads the program

constexpr size_t kMaxRecords = 1000;

}  // namespace

void SetErrorBox(ErrorBox box) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_box = std::move(box);
}

ErrorBox GetErrorBox() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_box;
}

int ShowError(const char* caption, const char* text) {
    caption = caption ? caption : "";
    text = text ? text : "";
    ErrorBox box;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        // A report from another thread is recorded even when a box is installed, so that thread
        // never waits for the user.
        if (g_box && IsMainThread()) box = g_box;
        else {
            // At 1,000 records the oldest makes room for the new one.
            if (g_records.size() >= kMaxRecords) g_records.pop_front();
            g_records.push_back({caption, text});
            if (g_echo) WriteToTerminal(stderr, std::string("[") + caption + "] " + text + "\n");
            return 1;
        }
    }
    return box(caption, text);  // outside the lock: a box waits for the user
}

std::vector<ErrorRecord> TakeRecordedErrors() {
    std::lock_guard<std::mutex> lock(g_lock);
    std::vector<ErrorRecord> out(g_records.begin(), g_records.end());
    g_records.clear();
    return out;
}

void SetErrorEcho(bool toStderr) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_echo = toStderr;
}

bool GetErrorEcho() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_echo;
}

void ReportStartupFailure(const char* text) {
    WriteToTerminal(stderr, std::string(text ? text : "") + "\n");
}

void SetDebugSink(DebugSink sink) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_debugSink = std::move(sink);
}

void WriteDebugOutput(const char* text) {
    DebugSink sink;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        if (!g_debugSink) return;
        // The mutex is not recursive: a sink that itself reports an error or replaces the sink
        // would deadlock if called under it.
        sink = g_debugSink;
    }
    sink(text ? text : "");
}

void MarkMainThread() { g_mainThread = std::this_thread::get_id(); }
bool IsMainThread() { return std::this_thread::get_id() == g_mainThread; }

}  // namespace platform
