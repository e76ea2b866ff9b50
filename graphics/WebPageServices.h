#pragma once
// What the web page window asks of the client: the screen it is centred on and the internet-radio
// dialog's playing flag. The client installs its own; until then the window is centred on a 0 x 0
// windowed desktop and no radio dialog exists.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltWebPageServices {
    // The client runs full screen.
    std::function<bool()> IsFullScreen;
    // The client's screen-size setting (its resolution kind: 2 800 x 600, 3 1024 x 768,
    // 4 1280 x 1024, 5 1024 x 600).
    std::function<SI32()> GetScreenSizeSetting;
    // The desktop's size.
    std::function<void(SI32* width, SI32* height)> GetDesktopSize;
    // Clears the radio dialog's playing flag when the client holds that dialog.
    std::function<void()> ClearRadioPlaying;

    bool FullScreen() const { return IsFullScreen && IsFullScreen(); }
    SI32 ScreenSizeSetting() const { return GetScreenSizeSetting ? GetScreenSizeSetting() : 0; }
    void DesktopSize(SI32* width, SI32* height) const {
        *width = *height = 0;
        if (GetDesktopSize) GetDesktopSize(width, height);
    }
    void RadioStopped() const {
        if (ClearRadioPlaying) ClearRadioPlaying();
    }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("IsFullScreen", static_cast<bool>(IsFullScreen));
        visit("GetScreenSizeSetting", static_cast<bool>(GetScreenSizeSetting));
        visit("GetDesktopSize", static_cast<bool>(GetDesktopSize));
        visit("ClearRadioPlaying", static_cast<bool>(ClearRadioPlaying));
    }
};

// The one set the web page window asks.
cltWebPageServices& WebPageServices();
