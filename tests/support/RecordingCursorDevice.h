#pragma once
// A cursor device for tests: numbered handles (1, 2, ...), and a record of what was made, shown and
// freed. It can be told to fail from the n-th cursor on.
#include <cstdint>
#include <vector>

#include "platform/Cursor.h"

namespace testsupport {

class RecordingCursorDevice : public platform::CursorDevice {
public:
    void* CreateCursor(const platform::CursorFrame& frame) override {
        if (failAfter >= 0 && made >= failAfter) return nullptr;
        frames.push_back(frame);
        return reinterpret_cast<void*>(static_cast<uintptr_t>(++made));
    }
    void ShowCursor(void* c) override { shown.push_back(Number(c)); }
    void DestroyCursor(void* c) override { freed.push_back(Number(c)); }
    static int Number(void* c) { return static_cast<int>(reinterpret_cast<uintptr_t>(c)); }

    int failAfter = -1;
    int made = 0;
    std::vector<platform::CursorFrame> frames;
    std::vector<int> shown;
    std::vector<int> freed;
};

}  // namespace testsupport
