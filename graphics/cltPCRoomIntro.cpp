/*
 * Runs a fade that advances one frame with each Draw while it is on. Start resets the counters,
 * Draw loads the sprite when needed and derives its level, and the fade-out that begins at frame
 * 201 ends in Stop, which frees the sprite.
 */
#include "graphics/cltPCRoomIntro.h"

#include "graphics/CGraphics.h"

void cltPCRoomIntro::Start() {
    if (m_bOn) return;
    m_siFrame = 0;
    m_siPhase = PHASE_FADE_IN;
    m_siStep = 0;
    m_bOn = true;
}

void cltPCRoomIntro::Stop() {
    m_bOn = false;
    g_Graphics.FreeSpr(&m_spr);
}

void cltPCRoomIntro::Draw(SI32 viewX, SI32 viewY, SI32 screenWidth) {
    if (!m_bOn) return;
    if (!m_spr.IsLoaded()) g_Graphics.LoadSpr("GImg/PCRoomIntro.spr", &m_spr);
    if (++m_siFrame == 201) {
        m_siPhase = PHASE_FADE_OUT;
        m_siStep = 0;
    }
    SI32 level = kFullLevel;
    if (m_siPhase == PHASE_FADE_IN) {
        ++m_siStep;
        // Step 9 gives 12; step 10 gives 14, held to 13.
        level = static_cast<SI32>(m_siStep * 1.4);
        if (level > kFullLevel) {
            level = kFullLevel;
            m_siPhase = PHASE_STEADY;
        }
    } else if (m_siPhase == PHASE_FADE_OUT) {
        ++m_siStep;
        // The cast cuts toward zero: step 15 (-0.5) still draws at level 0, step 16 (-1.4) stops.
        level = static_cast<SI32>(kFullLevel - m_siStep * 0.9);
        if (level < 0) {
            m_siPhase = PHASE_STEADY;
            Stop();
            return;
        }
    }
    const SI32 x = viewX + (screenWidth - m_spr.GetXSize()) / 2;
    g_Graphics.PutSprAlpha(&m_spr, x, viewY + 100, level, 0, false);
}
