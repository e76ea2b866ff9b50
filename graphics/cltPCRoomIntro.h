#pragma once
// A picture that fades in over the game view, stays, and fades out after 200 frames.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"

class cltPCRoomIntro {
public:
    enum : SI16 { PHASE_STEADY = 0, PHASE_FADE_IN = 1, PHASE_FADE_OUT = 2 };
    static constexpr SI32 kFullLevel = 13;

    cltPCRoomIntro() = default;
    cltPCRoomIntro(const cltPCRoomIntro&) = delete;
    cltPCRoomIntro& operator=(const cltPCRoomIntro&) = delete;

    void Start();
    void Stop();
    // Once per frame while on: the picture centred across the screen width from the map view's left
    // edge, 100 pixels below its top edge.
    void Draw(SI32 viewX, SI32 viewY, SI32 screenWidth);
    bool IsOn() const { return m_bOn; }

private:
    CSprFile m_spr;
    bool m_bOn = false;
    SI32 m_siFrame = 0;
    SI16 m_siPhase = PHASE_STEADY;
    SI16 m_siStep = 0;
};
