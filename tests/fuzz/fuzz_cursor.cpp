// Cursor files from the game folder: the reader must refuse what does not fit and hand back only
// frames whose pixels match their size, with a sequence inside the frames; a cursor made from them
// steps through its sequence without leaving it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Cursor.h"
#include "platform/CursorFile.h"

namespace {

class CountingDevice : public platform::CursorDevice {
public:
    void* CreateCursor(const platform::CursorFrame& frame) override {
        if (frame.argb.size() != size_t(frame.width) * size_t(frame.height) || frame.hotX < 0 ||
            frame.hotY < 0 || frame.hotX >= frame.width || frame.hotY >= frame.height)
            std::abort();
        return reinterpret_cast<void*>(++live);
    }
    void ShowCursor(void* c) override {
        if (!c) std::abort();
    }
    void DestroyCursor(void*) override { --live; }
    intptr_t live = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CountingDevice device;
    platform::SetCursorDevice(&device);
    platform::CursorAnimation animation;
    if (platform::ParseCursorFile(data, size, &animation)) {
        if (animation.frames.empty() || animation.sequence.empty() ||
            animation.sequence.size() != animation.jiffies.size())
            std::abort();
        for (size_t i = 0; i < animation.sequence.size(); ++i)
            if (animation.sequence[i] >= animation.frames.size() || animation.jiffies[i] == 0) std::abort();
        auto cursor = platform::Cursor::FromAnimation(animation);
        if (!cursor) std::abort();
        cursor->Restart(0);
        for (uint32_t t = 0; t < 2000; t += 7 + (size % 50)) cursor->Step(t);
        if (cursor->GetStep() >= cursor->GetStepCount()) std::abort();
    } else if (!animation.frames.empty() || !animation.sequence.empty()) {
        std::abort();
    }
    if (device.live != 0) std::abort();
    return 0;
}
