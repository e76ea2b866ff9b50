#pragma once
// The manager of the four small panels at the top left of the game screen: the date and money panel
// (319), the character status panel (320), the summon panel (321) and the organ panel (322). It
// builds each on first use, places it once beside the origin and shows or hides it every drawn
// frame; it never deletes one (the client's dialog table owns them).
#include "NLib/NDataTypes.h"

class CSurface16;
class cltClient;

class CPannelManager {
public:
    static constexpr SI16 kOrganOptionId = 287;
    static constexpr SI16 kGMGrade = 100;
    static constexpr SI32 kDateSize = 128;

    CPannelManager(cltClient& client, SI32 x, SI32 y) : m_client(client), m_siX(x), m_siY(y) {}

    void SetPos(SI32 x, SI32 y) {
        m_siX = x;
        m_siY = y;
    }
    SI32 GetX() const { return m_siX; }
    SI32 GetY() const { return m_siY; }
    // At most 127 bytes of the text; a null text is ignored.
    void SetDate(const char* text);
    const char* GetDate() const { return m_szDate; }
    // One drawn frame; dx, dy (0 to 2) shift the places of panels built in this frame. The surface
    // and the view position are not used.
    void Update(CSurface16* surface, SI32 viewX, SI32 viewY, SI32 dx, SI32 dy);
    // True on the first call of a run only: the caller draws its two shifts then.
    bool TakeFirstRun() {
        const bool first = !m_bRunStarted;
        m_bRunStarted = true;
        return first;
    }

private:
    void HideAll();
    bool OrganOptionOn() const;

    cltClient& m_client;
    SI32 m_siX;
    SI32 m_siY;
    char m_szDate[kDateSize] = {};
    bool m_bRunStarted = false;
};
