#pragma once
// The peers' programs live while their parent holds their input open (or until a time limit): the
// parent closes it when it is done with them, or dies.
#include <atomic>
#include <cstdio>
#include <thread>

#include "NLib/NDataTypes.h"
#include "platform/Clock.h"

namespace peer {

// Also ends once *stop is set (a signal's flag).
inline void WaitForInputEnd(UI32 maxSeconds, const std::atomic<bool>* stop = nullptr) {
    static std::atomic<bool> inputClosed{false};
    std::thread([] {
        while (std::fgetc(stdin) != EOF) {}
        inputClosed = true;
    }).detach();
    const UI32 start = platform::GetMilliseconds();
    while (!inputClosed && !(stop && *stop) && platform::GetMilliseconds() - start < maxSeconds * 1000u)
        platform::SleepMs(10);
}

}  // namespace peer
