#pragma once
// Two fixed sprite holders of the client: the logo, and the durability sprites of the equipment
// parts with their blink counter. Neither draws anything: their draws are kept for the frame
// drawing that calls them.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"

class CLogoSprite {
public:
    explicit CLogoSprite(CGraphics& graphics = g_Graphics) : m_graphics(graphics) {}
    ~CLogoSprite() { Release(); }
    CLogoSprite(const CLogoSprite&) = delete;
    CLogoSprite& operator=(const CLogoSprite&) = delete;

    // Logo\Logo.Spr; false when it cannot be loaded (the sprite stays empty).
    bool Load();
    void Release();
    void Draw(CSurface16*) {}
    const CSprFile& GetSpr() const { return m_spr; }

private:
    CGraphics& m_graphics;
    CSprFile m_spr;
};

class CDurabilityDisplay {
public:
    static constexpr SI32 kParts = 9;
    static constexpr SI32 kBlinkOn = 10;
    static constexpr SI32 kBlinkCycle = 20;

    // Loads the nine part sprites under ./Interface/Durability/ (load failures are ignored).
    CDurabilityDisplay(SI32 x, SI32 y, CGraphics& graphics = g_Graphics);
    ~CDurabilityDisplay();
    CDurabilityDisplay(const CDurabilityDisplay&) = delete;
    CDurabilityDisplay& operator=(const CDurabilityDisplay&) = delete;

    // Selects a part (0 = none); without keepBlinking the blink starts over, hidden.
    void SetPart(SI32 part, bool keepBlinking);
    bool IsPart(SI32 part) const { return m_part == part; }
    // Each logic frame while a part is selected: shown for 10 counts, hidden for 10, then over again.
    void Step();
    void Draw(CSurface16*, SI32, SI32) {}

    SI32 GetX() const { return m_x; }
    SI32 GetY() const { return m_y; }
    SI32 GetBlinkCounter() const { return m_blinkCounter; }
    bool IsBlinkVisible() const { return m_blinkVisible; }
    const CSprFile& GetSpr(SI32 index) const { return m_spr[index]; }

private:
    CGraphics& m_graphics;
    CSprFile m_spr[kParts];
    SI32 m_x;
    SI32 m_y;
    SI32 m_part = 0;
    SI32 m_blinkCounter = 0;
    bool m_blinkVisible = false;
};
