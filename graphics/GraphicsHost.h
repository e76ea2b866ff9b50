#pragma once
// What the graphics core (the sound manager, the screen notices, the balloons and the web page
// window, the logo clip) asks of the client above it: the game state, the balloons' hide message and
// emoticon codes, the screen it centres on, the screen mode, the main window and map view a
// screenshot captures and the internet radio's stop. The graphics lie below the service
// interfaces of the game layers, so they keep this one of their own on the same slots; the client
// implements it and fills the slot. Without a client the null object answers: no game runs, nothing
// is sent, no code matches, a 0 x 0 windowed desktop and no client area.
#include "NLib/NDataTypes.h"

constexpr SI32 GAMESTATUS_INGAME = 9;  // the game state in which effects are heard from the player's place

class CGraphicsHost {
public:
    virtual ~CGraphicsHost() = default;

    // The client's game state (GAMESTATUS_INGAME in the game).
    virtual SI32 GetGameStatus() const = 0;
    // A balloon was hidden: the game server is told, with the player's own char unique.
    virtual void SendHeadChatHide() = 0;
    // The index-th 4-byte entry of the emoticon table (0..49), its first three bytes the code; null
    // for none.
    virtual const char* GetEmoticonEntry(SI16 index) const = 0;
    // The client runs full screen.
    virtual bool IsFullScreen() const = 0;
    // The client's screen-size setting (its resolution kind: 2 800 x 600, 3 1024 x 768,
    // 4 1280 x 1024, 5 1024 x 600).
    virtual SI32 GetScreenSizeSetting() const = 0;
    // Start-up's screen mode (1 800 x 600, 2 1024 x 768, 4 1024 x 600).
    virtual SI32 GetScreenMode() const = 0;
    // The desktop's size.
    virtual void GetDesktopSize(SI32* width, SI32* height) const = 0;
    // The web page window stopped the internet radio: the radio dialog clears its playing flag.
    virtual void RadioStopped() = 0;
    // The main window's client-area size; false when it cannot be told.
    virtual bool GetClientAreaSize(SI32* width, SI32* height) const = 0;
    // The map view's origin in the back buffer's visible area.
    virtual void GetMapViewOrigin(SI32* x, SI32* y) const = 0;

    // The neutral answers, while no client implements this.
    static CGraphicsHost& Null();
};

class CNullGraphicsHost final : public CGraphicsHost {
public:
    SI32 GetGameStatus() const override { return 0; }
    void SendHeadChatHide() override {}
    const char* GetEmoticonEntry(SI16) const override { return nullptr; }
    bool IsFullScreen() const override { return false; }
    SI32 GetScreenSizeSetting() const override { return 0; }
    SI32 GetScreenMode() const override { return 0; }
    void GetDesktopSize(SI32* width, SI32* height) const override { *width = *height = 0; }
    void RadioStopped() override {}
    bool GetClientAreaSize(SI32* width, SI32* height) const override {
        *width = *height = 0;
        return false;
    }
    void GetMapViewOrigin(SI32* x, SI32* y) const override { *x = *y = 0; }
};
