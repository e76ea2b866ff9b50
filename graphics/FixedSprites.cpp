/*
 * Loads and frees the logo and the nine durability sprites, and counts the blink of the selected
 * part.
 */
#include "graphics/FixedSprites.h"

namespace {
constexpr const char* kDurabilityFiles[CDurabilityDisplay::kParts] = {
    "./Interface/Durability/Char.spr",  "./Interface/Durability/Weapon.spr", "./Interface/Durability/Armour.spr",
    "./Interface/Durability/Helmet.spr", "./Interface/Durability/Belt.spr",  "./Interface/Durability/Shoes.spr",
    "./Interface/Durability/Ring.spr",  "./Interface/Durability/Neck.spr",   "./Interface/Durability/Mantle.spr",
};
}  // namespace

bool CLogoSprite::Load() { return m_graphics.LoadSpr("Logo\\Logo.Spr", &m_spr); }

void CLogoSprite::Release() { m_graphics.FreeSpr(&m_spr); }

CDurabilityDisplay::CDurabilityDisplay(SI32 x, SI32 y, CGraphics& graphics) : m_graphics(graphics), m_x(x), m_y(y) {
    for (SI32 i = 0; i < kParts; ++i) m_graphics.LoadSpr(kDurabilityFiles[i], &m_spr[i]);
}

CDurabilityDisplay::~CDurabilityDisplay() {
    for (CSprFile& s : m_spr) m_graphics.FreeSpr(&s);
}

void CDurabilityDisplay::SetPart(SI32 part, bool keepBlinking) {
    m_part = part;
    if (!keepBlinking) {
        m_blinkCounter = 0;
        m_blinkVisible = false;
    }
}

// After a reset, counts 1 to 10 show the part and 11 to 20 hide it. The next step wraps to 0 and
// shows it at once, so each later round has 11 shown steps (0 to 10) and 10 hidden.
void CDurabilityDisplay::Step() {
    if (m_part == 0) return;
    ++m_blinkCounter;
    if (m_blinkCounter > kBlinkCycle) {
        m_blinkCounter = 0;
        m_blinkVisible = true;
    } else {
        m_blinkVisible = m_blinkCounter <= kBlinkOn;
    }
}
