/*
 * Answers the graphics code's questions about its host through the service slot, using the
 * callbacks a test assigns. Most unset queries yield 0, false or null directly, and unset
 * notifications do nothing; the client area size is the one query that goes on to the null object.
 */
#pragma once
// The graphics' host for tests: each question a test sets is answered by it, every other one by the
// null object. It fills the host's slot while it lives.
#include <functional>

#include "NLib/Services.h"
#include "graphics/GraphicsHost.h"

namespace testsupport {

class FakeGraphicsHost : public CGraphicsHost {
public:
    FakeGraphicsHost() { SetService<CGraphicsHost>(this); }
    ~FakeGraphicsHost() override { ClearService<CGraphicsHost>(this); }
    FakeGraphicsHost(const FakeGraphicsHost&) = delete;
    FakeGraphicsHost& operator=(const FakeGraphicsHost&) = delete;

    std::function<SI32()> getGameStatus;
    std::function<void()> sendHeadChatHide;
    std::function<const char*(SI16)> getEmoticonEntry;
    std::function<bool()> isFullScreen;
    std::function<SI32()> getScreenSizeSetting;
    std::function<SI32()> getScreenMode;
    std::function<void(SI32*, SI32*)> getDesktopSize;
    std::function<void()> radioStopped;
    std::function<bool(SI32*, SI32*)> getClientAreaSize;
    std::function<void(SI32*, SI32*)> getMapViewOrigin;

    SI32 GetGameStatus() const override { return getGameStatus ? getGameStatus() : 0; }
    void SendHeadChatHide() override {
        if (sendHeadChatHide) sendHeadChatHide();
    }
    // Null when unset, so the caller must be ready for an index without an entry.
    const char* GetEmoticonEntry(SI16 index) const override { return getEmoticonEntry ? getEmoticonEntry(index) : nullptr; }
    bool IsFullScreen() const override { return isFullScreen && isFullScreen(); }
    SI32 GetScreenSizeSetting() const override { return getScreenSizeSetting ? getScreenSizeSetting() : 0; }
    SI32 GetScreenMode() const override { return getScreenMode ? getScreenMode() : 0; }
    // Both values are zeroed before the callback runs, so one that writes just the width, say 800,
    // yields 800 by 0 and no leftover height. Neither pointer may be null, as both are written
    // even without a callback.
    void GetDesktopSize(SI32* width, SI32* height) const override {
        *width = *height = 0;
        if (getDesktopSize) getDesktopSize(width, height);
    }
    void RadioStopped() override {
        if (radioStopped) radioStopped();
    }
    // Nothing is zeroed here: a callback that returns true should fill both values itself.
    bool GetClientAreaSize(SI32* width, SI32* height) const override {
        return getClientAreaSize ? getClientAreaSize(width, height) : Null().GetClientAreaSize(width, height);
    }
    // Unset, the origin is 0, 0; as with the desktop size, both pointers must be valid.
    void GetMapViewOrigin(SI32* x, SI32* y) const override {
        *x = *y = 0;
        if (getMapViewOrigin) getMapViewOrigin(x, y);
    }
};

}  // namespace testsupport
