#pragma once
// The map name banner (336): a frameless notice near the top of the screen with the entered map's
// name in large shadowed letters and, where the edition has them, a game tip; it closes itself 16
// ticks of 300 ms after the last name.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "client/dialogtable/QuestFaces.h"
#include "interface/CDialogController.h"

class CEditBox;
class CStaticText;

class CNMapNoticeDlg : public CDialogBase, public cltMapNoticeFace {
public:
    static constexpr SI16 kIndex = DLG_MAPNOTICE;
    static constexpr SI32 kLastTick = 15;
    static constexpr UI32 kTickMs = 300;
    static constexpr SI16 kY = 70;

    CNMapNoticeDlg();
    ~CNMapNoticeDlg() override;
    // A second Create deletes the banner.
    void Create() override;
    void Action() override;
    // A map without a name changes nothing.
    void SetMapName(SI32 mapIndex) override;

    SI32 GetTicks() const { return m_siTicks; }
    CStaticText* GetName(SI32 i) const { return m_pName[i].get(); }
    CEditBox* GetTip(SI32 i) const { return m_pTip[i].get(); }

private:
    std::unique_ptr<CStaticText> m_pName[2];
    std::unique_ptr<CEditBox> m_pTip[2];
    SI32 m_siTicks = 0;
};
