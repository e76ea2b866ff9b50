#pragma once
// The mini-game interface the game windows drive every frame, the timed sprite animation the
// games share, and what a game needs of the window that hosts it.
#include "NLib/NSprFile.h"
#include "NLib/NDataTypes.h"

class cltMsg;

// What a game asks of its window: kept small so the games run under test without a client.
class cltMiniGameHost {
public:
    virtual ~cltMiniGameHost() = default;
    virtual void SendGameMsg(cltMsg& msg) = 0;
    virtual void PlayGameSound(const char* name) = 0;
    // The game is over and the window is to go.
    virtual void CloseHost() = 0;
    // The player's count of an item, 0 when he has none.
    virtual SI32 ItemCount(SI32 /*unique*/) { return 0; }
    virtual void EnableSpinButton(bool /*on*/) {}
    virtual const CSprFile* GlobalImage(SI32 /*index*/) { return nullptr; }
};

class CSprAnimation {
public:
    bool Load(const char* file, UI32 intervalMs);
    void Restart();
    // One step when the interval has passed; true when the frame wrapped to 0.
    bool StepLoop();
    // One step when the interval has passed; true once the last frame is reached (it stays there).
    bool StepOnce();
    void Draw(SI32 x, SI32 y) const;
    void DrawHalf(SI32 x, SI32 y) const;

    CSprFile clSpr;
    SI32 siFrameCount = 0;
    SI32 siFrame = -1;
    UI32 uiInterval = 0;
    UI32 uiLastStep = 0;
};

class CMiniGame {
public:
    explicit CMiniGame(cltMiniGameHost& host) : m_host(host) {}
    virtual ~CMiniGame() = default;
    CMiniGame(const CMiniGame&) = delete;
    CMiniGame& operator=(const CMiniGame&) = delete;

    virtual bool Init() = 0;
    virtual void Update() = 0;
    virtual void Draw(SI32 x, SI32 y) = 0;
    virtual void OnClick(SI32 x, SI32 y, SI32 kind) = 0;
    virtual SI32 GetResult() = 0;

    SI32 GetState() const { return m_siState; }

protected:
    cltMiniGameHost& m_host;
    SI32 m_siState = 0;
};
